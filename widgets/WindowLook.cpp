#include "widgets/WindowLook.h"

#include <QLabel>

#include "assets/Pictures.h"

namespace windowLook {

void UseVerdana(QWidget* window) {
  QFont verdana(QStringLiteral("Verdana"));
  verdana.setPointSizeF(window->font().pointSizeF());
  window->setFont(verdana);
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
