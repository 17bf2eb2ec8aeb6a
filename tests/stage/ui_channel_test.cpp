// The channel from workers to the interface thread: batches gather what is
// posted while they wait at the end of the queue, in posting order with
// every other call.
#include <QTest>

#include "stage/ui_channel.h"

using namespace kiv::stage;

class UiChannelTest : public QObject {
  Q_OBJECT
 private slots:
  void batchesKeepTheirPlaceInTheQueue();
};

void UiChannelTest::batchesKeepTheirPlaceInTheQueue() {
  QObject receiver;
  UiChannel channel(&receiver);
  QStringList ran;
  using Batch = QStringList;
  int print_kind = 0, other_kind = 0;
  auto batch = [&](const void* kind, const QString& item) {
    channel.post_batch<Batch>(
        kind, [item](Batch& b) { b << item; }, [&ran](Batch& b) { ran << b.join(QLatin1Char('+')); });
  };
  channel.post([&ran] { ran << "a"; });
  batch(&print_kind, "1");
  batch(&print_kind, "2");
  batch(&other_kind, "3");
  batch(&print_kind, "4");
  channel.post([&ran] { ran << "b"; });
  batch(&print_kind, "5");
  QTRY_COMPARE(ran, (QStringList{"a", "1+2", "3", "4", "b", "5"}));
  // Once a batch has run, a new item starts a new one.
  batch(&print_kind, "6");
  QTRY_COMPARE(ran.last(), QStringLiteral("6"));
}

QTEST_MAIN(UiChannelTest)
#include "ui_channel_test.moc"
