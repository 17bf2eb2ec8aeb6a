/*
 * Turns a picture path into either an image or an error text. The path is resolved and checked for
 * existence, then given to the vips module; when that call returns false, Qt's reader takes over.
 * An error reported by the module itself is final and is not tried again with Qt.
 */
#include "stage/button_image.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "stage/vips_decoder.h"

namespace kiv::stage {

namespace {

const QString MISSING_DECODER_HINT = QStringLiteral(
    "未安装 libvips 图片解码库，目前只支持 png/gif 贴图；"
    "安装 libvips（Debian/Ubuntu: sudo apt install libvips-dev）后重新编译 KIV 即可支持所有常见格式");

// Filling all three places in one arg() call keeps a "%1" inside the detail from being taken for a
// place.
ButtonImage toolkit_failure(const QString& kind, const QString& detail) {
  return {{}, QStringLiteral("%1 (%2: %3)").arg(MISSING_DECODER_HINT, kind, detail)};
}

QString error_kind(QImageReader::ImageReaderError e) {
  switch (e) {
    case QImageReader::FileNotFoundError: return QStringLiteral("FileNotFoundError");
    case QImageReader::DeviceError: return QStringLiteral("DeviceError");
    case QImageReader::UnsupportedFormatError: return QStringLiteral("UnsupportedFormatError");
    case QImageReader::InvalidDataError: return QStringLiteral("InvalidDataError");
    default: return QStringLiteral("UnknownError");
  }
}

QImage every_second_pixel(const QImage& in) {
  const QImage src = in.convertToFormat(QImage::Format_ARGB32);
  // Rounding up keeps the last column and row of odd sizes: width 5 gives 3, read from columns 0,
  // 2 and 4. The doubled index therefore stays inside the source.
  QImage out((src.width() + 1) / 2, (src.height() + 1) / 2, QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, src.pixel(2 * x, 2 * y));
  return out;
}

ButtonImage decode_with_toolkit(const QString& full_path) {
  QImageReader reader(full_path);
  const QByteArray format = reader.format();
  // An empty format means the reader recognised nothing; that case goes on to read(), whose error
  // tells the cause.
  if (!format.isEmpty() && format != "png" && format != "gif")
    return toolkit_failure(QStringLiteral("UnsupportedFormatError"),
                           QStringLiteral("不支持的图片格式: %1").arg(QString::fromLatin1(format)));
  const QImage img = reader.read();
  if (img.isNull()) return toolkit_failure(error_kind(reader.error()), reader.errorString());
  return {every_second_pixel(img), {}};
}

QImage to_qimage(const FittedPixels& px) {
  const QImage::Format format = px.bands == 1   ? QImage::Format_Grayscale8
                                : px.bands == 3 ? QImage::Format_RGB888
                                                : QImage::Format_RGBA8888;
  // Rows are packed without padding, so the line length is passed explicitly; Qt would otherwise
  // expect each row to start on a 4-byte boundary. The view only borrows px.data, which ends with
  // decode(), hence the copy.
  const QImage view(px.data.data(), px.width, px.height, px.width * px.bands, format);
  return view.copy();
}

ButtonImage decode(const QString& full_path) {
  FittedPixels px;
  if (!decode_fitted_with_module(full_path.toStdString(), BUTTON_IMAGE_SIDE, px)) return decode_with_toolkit(full_path);
  if (!px.error_kind.empty())
    return {{},
            QStringLiteral("libvips 解码失败 (%1: %2)")
                .arg(QString::fromStdString(px.error_kind), QString::fromStdString(px.error_detail))};
  return {to_qimage(px), {}};
}

}  // namespace

QString button_image_path(const QString& image_path, const QString& base_folder) {
  if (QFileInfo(image_path).isAbsolute() || base_folder.isEmpty()) return image_path;
  return QDir(base_folder).filePath(image_path);
}

ButtonImage load_button_image(const QString& image_path, const QString& base_folder) {
  const QString full = button_image_path(image_path, base_folder);
  // Checked before either decoder runs, so a missing file gets this plain message without the hint
  // about installing a library.
  if (!QFileInfo::exists(full)) return {{}, QStringLiteral("文件不存在: %1").arg(full)};
  return decode(full);
}

bool full_image_decoder_available() { return vips_module_available(); }

}  // namespace kiv::stage
