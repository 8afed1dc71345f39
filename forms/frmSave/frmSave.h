// The report window: a reading's sign as a formatted report, with Save (the
// birth data, as a .ved file) and Print. Modal over the result window; every
// load builds the report afresh from the reading it is given.
#pragma once

#include <QDialog>

#include "birth/Calculate.h"

class QPushButton;
class QTextEdit;

class frmSave : public QDialog {
  Q_OBJECT

 public:
  explicit frmSave(const birth::Reading& reading, QWidget* parent = nullptr);

  // The load step: link clicks on, then the report of the reading's sign
  // written into the emptied box.
  void BuildReport();

  // Save: asks for a file name and writes the reading's birth data there,
  // replacing the file only once the new content is complete.
  void SaveReading();

  // Print: the whole report on the default printer, without a dialog.
  void PrintReport();

  static constexpr char kUnableToSave[] = "Unable To Save The File.";

 private:
  void WriteReport();

  const birth::Reading reading_;

  QTextEdit* RTB_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  QPushButton* cmdPrint_ = nullptr;
};
