/*
 * Loads Qt's own Chinese translation and installs it; the application owns the translator, which
 * is deleted if loading fails.
 */
#include "ide/dialogs/dialog_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kiv::ide {

void use_chinese_dialog_texts(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(translator);
  else
    delete translator;
}

}  // namespace kiv::ide
