#include "widgets/WindowLook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QMainWindow>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>

#include <algorithm>
#include <optional>

#include "assets/Pictures.h"
#include "i18n/qt/Language.h"

namespace widgets {

QFont Verdana() {
  QFont verdana(QStringLiteral("Verdana"));
  // Named, DejaVu Sans would be tried for every script first (Qt says so on
  // standard error each time it has to pass it over): in a language of
  // another script the system's faces serve both.
  if (language::Installed() == QLatin1String(language::kOffered[0].code))
    verdana.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  return verdana;
}

void UseVerdana(QWidget* window) {
  QFont verdana = Verdana();
  verdana.setPointSizeF(window->font().pointSizeF());
  window->setFont(verdana);
}

namespace {

// Room kept free for a window's frame and title, which the window does not
// know before it is shown.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 48;

// A scroll area that asks for its content's whole size, so a window sized by
// its layout shows the content without scroll bars where there is room.
class ContentSizedScrollArea final : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

  QSize sizeHint() const override {
    if (!widget()) return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    const QSize content = widget()->sizeHint() + QSize(frame, frame);
    // A tab's page scrolls in the room the window has: its height asks for
    // nothing, or a page made or filled when first shown would grow the
    // whole window's content and move its commands.
    if (OnePageOfMany()) return {content.width(), QScrollArea::minimumSizeHint().height()};
    return content;
  }

 protected:
  // The content's wishes change as it is polished and filled: pass them on,
  // and let a window on screen grow for content that grew (a note of two
  // lines), as far as the screen has room, before anything scrolls.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
      updateGeometry();
      GrowWindowToFit();
      WrapInView();
      FitContentHeight();
    }
    return QScrollArea::eventFilter(watched, event);
  }

  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    WrapInView();
    FitContentHeight();
  }

 private:
  void GrowWindowToFit() {
    QWidget* top = window();
    // A page on a tab not shown has no size of its own yet: it scrolls when
    // it comes into view, and grows nothing before.
    if (!isVisible() || !top->screen() || OnePageOfMany()) return;
    const int width = viewport()->width();
    const int wanted = widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : widget()->sizeHint().height();
    const int missing = wanted - viewport()->height();
    const int room = top->screen()->availableGeometry().height() - kFrameAllowanceHeight - top->height();
    const int grow = std::min(missing, room);
    if (grow > 0) top->resize(top->width(), top->height() + grow);
  }

  // A paragraph wraps in the room seen, not at the width of content made
  // wider than that by a table: its lines would run on out of view.
  void WrapInView() {
    QWidget* content = widget();
    if (!content) return;
    const int seen = viewport()->width() - (content->layout() ? content->layout()->contentsMargins().right() : 0);
    for (QLabel* found : content->findChildren<QLabel*>()) {
      auto* label = dynamic_cast<ParagraphLabel*>(found);
      if (!label || !label->wordWrap()) continue;
      const int room = std::max(label->minimumWidth(), seen - label->mapTo(content, QPoint()).x());
      if (label->maximumWidth() != room) label->setMaximumWidth(room);
    }
  }

  // Content whose lines wrap (a long note) needs more height the narrower it
  // is; the area sizes it to its least height, not to the height its width
  // needs, so that is made its least.
  void FitContentHeight() {
    QWidget* content = widget();
    if (!content || !content->hasHeightForWidth()) return;
    const int needed = content->heightForWidth(viewport()->width());
    if (needed > 0 && content->minimumHeight() != needed) content->setMinimumHeight(needed);
  }

  // A page among others (a tab's) scrolls in the room the window has: a
  // window that grew for whichever page was shown would move its commands
  // under the pointer at every change of tab.
  bool OnePageOfMany() const {
    for (const QWidget* up = parentWidget(); up && !up->isWindow(); up = up->parentWidget())
      if (qobject_cast<const QStackedWidget*>(up)) return true;
    return false;
  }
};

constexpr QSize kFrameAllowance(kFrameAllowanceWidth, kFrameAllowanceHeight);

}  // namespace

QWidget* Scrolling(QWidget* content, QWidget* parent) {
  auto* area = new ContentSizedScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls inside, never to the area
  area->setWidgetResizable(true);
  area->setWidget(content);
  area->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  return area;
}

namespace {

bool FitsIn(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

// Keeps a rectangle on the screen's free area, moving it no more than needed.
QRect KeptOn(QRect placed, const QScreen* screen) {
  if (!screen) return placed;
  const QRect room = screen->availableGeometry();
  placed.moveRight(std::min(placed.right(), room.right()));
  placed.moveBottom(std::min(placed.bottom(), room.bottom()));
  placed.moveLeft(std::max(placed.left(), room.left()));
  placed.moveTop(std::max(placed.top(), room.top()));
  return placed;
}

// Sizes and places its window once, when it is first shown: only then are
// the size hints final (styles and fonts applied). It fits the window to the
// screen, or centres it over a point, or both.
class PlaceOnFirstShow final : public QObject {
 public:
  static PlaceOnFirstShow* Of(QWidget* window) {
    QObject* found = window->findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    if (auto* placer = dynamic_cast<PlaceOnFirstShow*>(found)) return placer;
    return new PlaceOnFirstShow(window);
  }

  bool fit = false;
  QSize preferred;  // else the window's size hint
  std::optional<QPoint> centre;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    auto* window = static_cast<QWidget*>(watched);
    // the layouts' pending second thoughts, so the hint is the final one
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QScreen* screen = window->screen();
    if (fit && screen) {
      const QSize room = screen->availableGeometry().size() - kFrameAllowance;
      // Content that cannot shrink to the screen (a large scale on a small
      // screen) scrolls as a whole: the window itself never outgrows it.
      auto* main = qobject_cast<QMainWindow*>(window);
      if (main && main->centralWidget() && !FitsIn(window->minimumSizeHint(), room)) {
        main->setCentralWidget(Scrolling(main->takeCentralWidget(), main));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      }
      QSize wanted = preferred.isValid() ? preferred.expandedTo(window->sizeHint()) : window->sizeHint();
      // Too tall: the content will scroll, and its scroll bar needs room beside it.
      if (wanted.height() > room.height())
        wanted.rwidth() += window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
      window->resize(wanted.boundedTo(room).expandedTo(window->minimumSizeHint()).boundedTo(room));
    } else if (!window->testAttribute(Qt::WA_Resized)) {
      window->adjustSize();
    }
    if (centre) {
      QRect placed(QPoint(), window->size());
      placed.moveCenter(*centre);
      window->move(KeptOn(placed, screen).topLeft());
    }
    deleteLater();
    return false;
  }

 private:
  static constexpr char kName[] = "placeOnFirstShow";

  explicit PlaceOnFirstShow(QWidget* window) : QObject(window) {
    setObjectName(QString::fromLatin1(kName));
    window->installEventFilter(this);
  }
};

}  // namespace

void FitToScreen(QWidget* window, QSize preferred) {
  PlaceOnFirstShow* placer = PlaceOnFirstShow::Of(window);
  placer->fit = true;
  placer->preferred = preferred;
}

void CentreOver(QWidget* window, const QWidget* over) {
  if (!window || !over) return;
  PlaceOnFirstShow::Of(window)->centre = over->frameGeometry().center();
}

bool ShortScreen(const QWidget* widget) {
  constexpr int kShortScreenHeight = 600;
  const QScreen* screen = widget->screen();
  return screen && screen->availableGeometry().height() < kShortScreenHeight;
}

QLabel* ProductPicture(QWidget* parent, int side, const char* objectName) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(QString::fromLatin1(objectName));
  const qreal ratio = picture->devicePixelRatioF();
  QPixmap product = assets::Product(qRound(side * ratio));
  product.setDevicePixelRatio(ratio);
  picture->setPixmap(product);
  picture->setFixedSize(side, side);
  picture->setAccessibleName(QCoreApplication::translate("WindowLook", "Product picture"));
  return picture;
}

}  // namespace widgets
