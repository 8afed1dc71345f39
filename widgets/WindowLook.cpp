#include "widgets/WindowLook.h"

#include <QLabel>
#include <QScreen>

#include <algorithm>

#include "assets/Pictures.h"

namespace windowLook {

void UseVerdana(QWidget* window) {
  QFont verdana(QStringLiteral("Verdana"));
  verdana.setPointSizeF(window->font().pointSizeF());
  window->setFont(verdana);
}

void CentreOver(QWidget* window, const QWidget* over) {
  if (!window || !over) return;
  const QRect target = over->frameGeometry();
  // Not shown yet, the window knows only its size, not its frame.
  window->ensurePolished();
  const QSize size = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
  QRect placed(QPoint(), size);
  placed.moveCenter(target.center());
  if (const QScreen* screen = over->screen()) {
    const QRect room = screen->availableGeometry();
    placed.moveRight(std::min(placed.right(), room.right()));
    placed.moveBottom(std::min(placed.bottom(), room.bottom()));
    placed.moveLeft(std::max(placed.left(), room.left()));
    placed.moveTop(std::max(placed.top(), room.top()));
  }
  window->move(placed.topLeft());
}

QLabel* ProductPicture(QWidget* parent, int side, const char* objectName) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(QString::fromLatin1(objectName));
  const qreal ratio = picture->devicePixelRatioF();
  QPixmap product = pictures::Product(qRound(side * ratio));
  product.setDevicePixelRatio(ratio);
  picture->setPixmap(product);
  picture->setFixedSize(side, side);
  picture->setAccessibleName(QObject::tr("Product picture"));
  return picture;
}

}  // namespace windowLook
