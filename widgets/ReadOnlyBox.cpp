/*
 * A line edit made read-only once accessible interfaces are installed.
 */
#include "widgets/ReadOnlyBox.h"

#include "widgets/Accessibility.h"

ReadOnlyBox::ReadOnlyBox(QWidget* parent) : QLineEdit(parent) {
  widgets::InstallAccessibleInterfaces();
  setReadOnly(true);
}
