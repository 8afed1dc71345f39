// The promotion frame of the main and result windows: two links that share
// one place, the fully-branded offer and the co-branding one, one in front.
#pragma once

#include <QFrame>

class LinkLabel;
class QStackedLayout;

class PromotionPanel : public QFrame {
  Q_OBJECT

 public:
  enum class Promotion { FullBrand, CoBrand };

  // The frame `fraFullBrand` with the link `lblFullBrand` and the co-brand
  // link named `coBrandName` reading `coBrandText`; the fully-branded one is
  // in front.
  PromotionPanel(const char* coBrandName, const QString& coBrandText, QWidget* parent);

  void BringToFront(Promotion promotion);
  Promotion Front() const;

 private:
  QStackedLayout* stack_ = nullptr;
  LinkLabel* fullBrandLink_ = nullptr;
  LinkLabel* coBrandLink_ = nullptr;
};
