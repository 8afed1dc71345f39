// A label that reads as a web link: link colour, underlined, a hand pointer,
// and clicked() on a left click, or on Enter or Space when it has the
// keyboard (Tab stops on it). Screen readers see a link they can press.
// Windows connect it to one of the product's web pages (WebPages.h).
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

  // Whether Tab stops on the link (it does unless a window says otherwise).
  void setKeyboardFollowable(bool on);

  // Follows the link, as a click does.
  void Follow() { emit clicked(); }

  // The label's own, remembered: a label that takes the focus lays its text
  // out as a document, twice for each height asked, and layouts ask the
  // same few widths again and again (a wrapped promotion took a tenth of
  // the main window's start).
  int heightForWidth(int width) const override;

 signals:
  void clicked();

 protected:
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // A height found for a width, with all else it depends on.
  struct Measured {
    int width = -1;
    QString text;
    QFont font;
    QMargins margins;
    int frame = 0, margin = 0, indent = 0, dpi = 0;
    Qt::Alignment alignment;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextInteractionFlags interaction;
    Qt::FocusPolicy focus = Qt::NoFocus;
    bool wordWrap = false;
    int height = -1;
    bool SameAs(const Measured& o) const;
  };
  Measured Now(int width) const;

  bool pressed_ = false;
  mutable Measured measured_[2];  // the latest first
};
