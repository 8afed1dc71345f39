// The exit window: shown on top whenever the main or the result window is
// closed by the user. It is created once and then only hidden; closing it
// (Exit or its close box) ends the program.
#pragma once

#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;

class frmFarewell : public QWidget {
  Q_OBJECT

 public:
  explicit frmFarewell(QWidget* parent = nullptr);

  // The four appeals to visit the community site, one of which is shown.
  static const QStringList& Appeals();

  // "Refer A Friend Now": checks the five boxes and opens the referral page.
  void ReferAFriend();

 signals:
  // Exit or the close box: the program should end.
  void exitRequested();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The parts of the window, top to bottom.
  QHBoxLayout* BuildHeader();  // the icon, the heading and an appeal
  QGroupBox* BuildDownloadFrame();
  QGroupBox* BuildReferFrame();
  QHBoxLayout* BuildCommands();
  QLineEdit* AddReferralBox(const char* name, const char* placeholder);

  QLineEdit* yourNameEdit_ = nullptr;
  QLineEdit* yourEmailEdit_ = nullptr;
  QLineEdit* messageEdit_ = nullptr;
  QLineEdit* friendNameEdit_ = nullptr;
  QLineEdit* friendEmailEdit_ = nullptr;
};
