// The about box: the product's title and description, and two links.
#pragma once

#include <QDialog>

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);
};
