// A page of the result window whose controls are made when it is first
// shown: the window opens no slower for the pages not in view.
#pragma once

#include <QWidget>

namespace forms {

class LazyPage : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Lays out the page's controls, once.
  virtual void Build() = 0;
  void showEvent(QShowEvent* event) override;

 private:
  bool built_ = false;
};

}  // namespace forms
