/*
 * Makes a callback that builds a new modal box at each call, blocks until it is answered, and
 * returns true only for the yes button.
 */
#include "stage/restart_question.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace kiv::stage {

RestartQuestion restart_question_box(QWidget* owner) {
  // The guarded pointer turns null if the owner is destroyed first; the box then has no parent.
  return [owner = QPointer<QWidget>(owner)] {
    QMessageBox box(QMessageBox::Question, QStringLiteral("KIV"), END_DEBUG_QUESTION, QMessageBox::NoButton, owner);
    QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
  };
}

}  // namespace kiv::stage
