#include "shell/frmAbout.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/Pictures.h"
#include "platform/Platform.h"
#include "shell/LinkLabel.h"
#include "shell/modHelp.h"
#include "shell/WindowLook.h"

namespace {

constexpr int kPictureSide = 96;  // logical pixels

const char kDescription[] =
    "Tarovel Rorud Uvovaravi computes your Vedic ascendant, the lagna, on the basis of Vedic astrology: "
    "the sign that was rising on the eastern horizon at the moment and place of your birth. It then tells "
    "you in detail the characteristics of people born with that ascendant, from looks and nature to career, "
    "love and health. Read together with your moon sign (Rashi), it helps you understand your positive and "
    "negative traits and make the most of them.";

QLabel* Wrapped(const char* text, const char* name, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

QString frmAbout::Description() { return QString::fromUtf8(kDescription); }

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QString::fromLatin1(platform::kWindowCaption));
  setModal(true);
  windowLook::UseVerdana(this);

  QLabel* Picture1 = windowLook::ProductPicture(this, kPictureSide, "Picture1");

  auto* Label2 = new QLabel(QString::fromLatin1(platform::kWindowCaption), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  QFont title = Label2->font();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.4);
  Label2->setFont(title);

  auto* Line1 = new QFrame(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);

  auto* Label1 = Wrapped(kDescription, "Label1", this);

  auto* lblCoBrand = new LinkLabel(tr("Click here for more details"), this);
  lblCoBrand->setObjectName(QStringLiteral("lblCoBrand"));
  connect(lblCoBrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullyBrandedPage(); });

  auto* Label3 = Wrapped(
      "Home Business Opportunity. Start your own Internet business and make money online. "
      "Get this software fully branded for your website.",
      "Label3", this);

  auto* lblHomePage = new LinkLabel(tr("Visit us online at www.tarovel-uvovaravi.com"), this);
  lblHomePage->setObjectName(QStringLiteral("lblHomePage"));
  connect(lblHomePage, &LinkLabel::clicked, this, [] { modHelp::OpenHomePage(); });

  auto* cmdOK = new QPushButton(tr("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  // Picture on the left, the text beside it, OK at the bottom right.
  auto* text = new QVBoxLayout;
  text->setSpacing(6);
  text->addWidget(Label2);
  text->addWidget(Line1);
  text->addWidget(Label1);
  text->addSpacing(8);
  text->addWidget(Label3);
  text->addWidget(lblCoBrand, 0, Qt::AlignLeft);
  text->addSpacing(8);
  text->addWidget(lblHomePage, 0, Qt::AlignLeft);

  auto* body = new QHBoxLayout;
  body->setSpacing(18);
  body->addWidget(Picture1, 0, Qt::AlignTop);
  body->addLayout(text, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 18, 18, 14);
  layout->addLayout(body);
  layout->addSpacing(8);
  layout->addLayout(buttons);

  // A fixed measure for the text, so the wrapped paragraphs get the height
  // they need at that width and the box its natural size.
  const int measure = fontMetrics().averageCharWidth() * 58;
  for (QLabel* label : {Label1, Label3}) label->setFixedSize(measure, label->heightForWidth(measure));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
