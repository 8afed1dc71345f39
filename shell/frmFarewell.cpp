/*
 * Builds the exit window, a top-level window that stays on top. It has a header with the product
 * picture, the caption and one appeal picked at random, then a recommendation text, a download
 * frame with a link and a check box that opens the home page, a referral frame of five text boxes,
 * and an Exit button. Each text box holds its placeholder as real text in a quiet colour. The
 * window's event filter clears that text on focus and puts it back when the box is left blank, and
 * a dynamic property records which boxes still show it, so that changeEvent can recolour them
 * after a palette change. E-mail boxes refuse any space, and both Exit and the close box only emit
 * exitRequested.
 */
#include "shell/frmFarewell.h"

#include <QPalette>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

#include "assets/Pictures.h"
#include "platform/Platform.h"
#include "widgets/LinkLabel.h"
#include "shell/rules/ReferralRules.h"
#include "widgets/WebPages.h"
#include "widgets/WindowLook.h"

namespace {

constexpr int kIconSide = 64;  // logical pixels

// QT_TRANSLATE_NOOP only marks the text for translation in the frmFarewell context; the
// constructor translates it with tr where it is used.
const char kRecommendation[] = QT_TRANSLATE_NOOP(
    "frmFarewell",
    "If you enjoyed your reading, the makers of Tarovel Rorud Uvovaravi have more for you. Corvane "
    "Softwares offers free and low-cost programs across the whole field: Vedic and Western astrology "
    "charts and compatibility, psychic and intuition tests, tarot spreads with card meanings, "
    "numerology of names and birth dates, and guides to the occult traditions of the world. Each one is "
    "written with the same care for tradition and for the person reading it. Download them, share them "
    "with friends and family, and come back often: new programs and new editions appear every season.");

// Marked the same way; it is translated where the message is shown, when an e-mail box receives a
// space.
const char kSpaceMessage[] = QT_TRANSLATE_NOOP("frmFarewell", "Email Address Cannot Contain Space");

QString Text(const char* latin1) { return QString::fromLatin1(latin1); }

// This dynamic property marks a box as showing its placeholder, and changeEvent reads it to find
// the boxes to recolour.
constexpr char kShowingPlaceholder[] = "showingPlaceholder";

// The look of a box that still shows its placeholder: its text in the
// window's quiet colour, taken again when the window's palette changes
// (frmFarewell::changeEvent); otherwise the box's colours are the window's.
void MarkPlaceholder(QLineEdit* box, bool showing) {
  box->setProperty(kShowingPlaceholder, showing);
  if (!showing) {
    // A default-constructed palette sets no roles, so the box again takes every colour from its
    // parent.
    box->setPalette(QPalette());  // no role of its own
    return;
  }
  // the window's own: a palette change reaches the window before the frames between
  const QPalette window = box->window()->palette();
  QPalette quiet;  // the text alone; the rest follows the window
  // All three colour groups are set, so the quiet text colour holds whether the window is active
  // or inactive, and when the box is disabled.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    quiet.setColor(group, QPalette::Text, window.color(group, QPalette::PlaceholderText));
  box->setPalette(quiet);
}

}  // namespace

// The list is built once, on the first call, and translated into the language in place at that
// moment.
const QStringList& frmFarewell::Appeals() {
  static const QStringList appeals = {
      tr("Tarovel Rorud Uvovaravi stays free because people like you visit our community web site. "
         "Drop by regularly, read the new articles and tell us what you think of them."),
      tr("Every visit to our community web site keeps this software alive and free. Please come back "
         "often: a few minutes of your time each week is all the support we ask."),
      tr("We built this reading for you at no charge. If it helped, support it the simple way: visit "
         "our community web site regularly and bring a friend along now and then."),
      tr("Our community web site is where this software grows. Regular visits from readers like you "
         "pay for new features and keep every reading free, so please stop by often."),
  };
  return appeals;
}

// Qt::Window makes this a separate window even when it has a parent, and WindowStaysOnTopHint
// keeps it above the program's other windows.
frmFarewell::frmFarewell(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmFarewell"));
  setWindowTitle(Text(platform::kWindowCaption));
  widgets::UseVerdana(this);

  QHBoxLayout* header = BuildHeader();
  auto* recommendationLabel = new QLabel(tr(kRecommendation), this);
  recommendationLabel->setObjectName(QStringLiteral("lblRecommend"));
  recommendationLabel->setWordWrap(true);
  QGroupBox* downloadFrame = BuildDownloadFrame();
  QGroupBox* referFrame = BuildReferFrame();
  QHBoxLayout* commands = BuildCommands();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addWidget(recommendationLabel);
  layout->addWidget(downloadFrame);
  layout->addWidget(referFrame);
  layout->addLayout(commands);
  setMinimumWidth(480);
  // The window starts 540 pixels wide and as tall as its layout's hint; the user can narrow it,
  // but not below 480.
  resize(540, sizeHint().height());
}

QHBoxLayout* frmFarewell::BuildHeader() {
  QLabel* iconPicture = widgets::ProductPicture(this, kIconSide, "picIcon");

  auto* headingLabel = new QLabel(Text(platform::kWindowCaption), this);
  headingLabel->setObjectName(QStringLiteral("lblHeading"));
  QFont headingFont = headingLabel->font();
  headingFont.setBold(true);
  headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
  headingLabel->setFont(headingFont);

  const QStringList& appeals = Appeals();
  // bounded(n) returns a value from 0 to n-1, so with four appeals one of indices 0 to 3 is shown,
  // each equally likely. The choice is made once, when the window is built.
  auto* appealLabel = new QLabel(appeals.at(QRandomGenerator::global()->bounded(appeals.size())), this);
  appealLabel->setObjectName(QStringLiteral("lblAppeal"));
  appealLabel->setWordWrap(true);

  auto* header = new QHBoxLayout;
  header->addWidget(iconPicture, 0, Qt::AlignTop);
  auto* headerText = new QVBoxLayout;
  headerText->addWidget(headingLabel);
  headerText->addWidget(appealLabel);
  header->addLayout(headerText, 1);
  return header;
}

QGroupBox* frmFarewell::BuildDownloadFrame() {
  auto* downloadFrame = new QGroupBox(tr("Download Corvane Softwares"), this);
  downloadFrame->setObjectName(QStringLiteral("fraDownload"));
  auto* corvaneLink = new LinkLabel(tr("Click Here To Visit Corvane Softwares"), downloadFrame);
  corvaneLink->setObjectName(QStringLiteral("lblCorvane"));
  connect(corvaneLink, &LinkLabel::clicked, this, [] { widgets::OpenCorvaneSoftwaresPage(); });
  auto* visitCheck = new QCheckBox(tr("Yes, take me to the community web site now"), downloadFrame);
  visitCheck->setObjectName(QStringLiteral("chkVisit"));
  // The tick is an invitation, not a setting: it clears itself and opens the page.
  connect(visitCheck, &QCheckBox::toggled, this, [visitCheck](bool on) {
    if (!on) return;
    // Unticking emits toggled(false), which returns at once, so each tick opens the page exactly
    // once.
    visitCheck->setChecked(false);
    widgets::OpenHomePage();
  });
  // Tab moves from the link to the check box.
  setTabOrder(corvaneLink, visitCheck);
  auto* downloadLayout = new QVBoxLayout(downloadFrame);
  downloadLayout->addWidget(corvaneLink);
  downloadLayout->addWidget(visitCheck);
  return downloadFrame;
}

QGroupBox* frmFarewell::BuildReferFrame() {
  auto* referFrame = new QGroupBox(tr("Refer A Friend"), this);
  referFrame->setObjectName(QStringLiteral("fraRefer"));
  auto* referLayout = new QGridLayout(referFrame);
  // The five boxes go on a two-column grid: the user's name and e-mail on row 0, the message
  // across both columns on row 1, the friend's name and e-mail on row 2, and the button at the
  // right of row 3.
  yourNameEdit_ = AddReferralBox("txtYourName", shell::kYourNamePlaceholder);
  yourEmailEdit_ = AddReferralBox("txtYourEmail", shell::kYourEmailPlaceholder);
  messageEdit_ = AddReferralBox("txtMessage", shell::kMessagePlaceholder);
  friendNameEdit_ = AddReferralBox("txtFriendName", shell::kFriendNamePlaceholder);
  friendEmailEdit_ = AddReferralBox("txtFriendEmail", shell::kFriendEmailPlaceholder);
  referLayout->addWidget(yourNameEdit_, 0, 0);
  referLayout->addWidget(yourEmailEdit_, 0, 1);
  referLayout->addWidget(messageEdit_, 1, 0, 1, 2);
  referLayout->addWidget(friendNameEdit_, 2, 0);
  referLayout->addWidget(friendEmailEdit_, 2, 1);
  auto* referButton = new QPushButton(tr("Refer A Friend &Now"), referFrame);
  referButton->setObjectName(QStringLiteral("cmdRefer"));
  connect(referButton, &QPushButton::clicked, this, &frmFarewell::ReferAFriend);
  referLayout->addWidget(referButton, 3, 1, Qt::AlignRight);
  return referFrame;
}

QHBoxLayout* frmFarewell::BuildCommands() {
  auto* exitButton = new QPushButton(tr("E&xit"), this);
  exitButton->setObjectName(QStringLiteral("cmdExit"));
  connect(exitButton, &QPushButton::clicked, this, &frmFarewell::exitRequested);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(exitButton);
  return buttons;
}

QLineEdit* frmFarewell::AddReferralBox(const char* name, const char* placeholder) {
  // The placeholder is the box's real text, not a Qt placeholder. Its translation is stored in the
  // "placeholder" property, which the event filter compares against and restores. It is also the
  // accessible name, so the box keeps a name once cleared.
  auto* box = new QLineEdit(tr(placeholder), this);
  box->setObjectName(Text(name));
  box->setAccessibleName(tr(placeholder));
  box->setProperty("placeholder", tr(placeholder));
  MarkPlaceholder(box, true);
  // The window filters each box's events so it can clear and restore the placeholder as focus
  // changes.
  box->installEventFilter(this);
  // An e-mail box is one whose object name contains "Email"; of the five, that is txtYourEmail and
  // txtFriendEmail.
  const bool email = std::string_view(name).find("Email") != std::string_view::npos;
  if (email) {
    // Whatever way a blank arrives (typed, pasted, dropped), it is refused
    // and the box keeps what it held.
    box->setProperty("accepted", box->text());
    // textEdited fires only on user edits, so the setText below does not run this handler again.
    connect(box, &QLineEdit::textEdited, this, [this, box](const QString& text) {
      if (!text.contains(QLatin1Char(' '))) {
        box->setProperty("accepted", text);
        return;
      }
      const int cursor = box->cursorPosition();
      const QString accepted = box->property("accepted").toString();
      box->setText(accepted);
      // The cursor goes back one place, where it stood before the refused character, but never
      // past the end of the restored text. For example, with "ab" accepted, typing a space at the
      // end gives "ab " and cursor 3; the text returns to "ab" and the cursor to min(2, 2) = 2.
      box->setCursorPosition(std::min<int>(cursor - 1, static_cast<int>(accepted.size())));
      platform::ShowMessage(this, tr(kSpaceMessage), platform::MessageIcon::Stop);
    });
  }
  return box;
}

bool frmFarewell::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  // Events of anything other than a line edit go straight to the base class.
  if (!box) return QWidget::eventFilter(watched, event);
  const QString placeholder = box->property("placeholder").toString();
  switch (event->type()) {
    case QEvent::FocusIn:
      // The placeholder makes way for typing...
      if (box->text() == placeholder) {
        // Clearing also empties "accepted", so a space typed first is refused against an empty
        // box.
        box->clear();
        box->setProperty("accepted", QString());
      }
      MarkPlaceholder(box, false);
      break;
    case QEvent::FocusOut:
      // ...and comes back when the box is left blank.
      if (box->text().trimmed().isEmpty()) {
        box->setText(placeholder);
        box->setProperty("accepted", placeholder);
        MarkPlaceholder(box, true);
      }
      break;
    default:
      break;
  }
  // The base filter's answer is returned, so the focus event still reaches the box.
  return QWidget::eventFilter(watched, event);
}

void frmFarewell::ReferAFriend() {
  // A box still showing its placeholder goes to the checks as the English
  // placeholder they know, whatever the language it is shown in.
  const auto typed = [](const QLineEdit* box, const char* placeholder) {
    // The comparison uses the translation in the current language, and a matching box sends the
    // untranslated source string instead.
    return box->text() == tr(placeholder) ? std::string(placeholder) : box->text().toStdString();
  };
  const shell::ReferralTexts texts{typed(yourNameEdit_, shell::kYourNamePlaceholder),
                                   typed(yourEmailEdit_, shell::kYourEmailPlaceholder),
                                   typed(messageEdit_, shell::kMessagePlaceholder),
                                   typed(friendNameEdit_, shell::kFriendNamePlaceholder),
                                   typed(friendEmailEdit_, shell::kFriendEmailPlaceholder)};
  // CheckReferral decides whether the texts are acceptable and supplies the message. On failure
  // the message is shown, translated, and no page opens.
  const shell::ReferralVerdict verdict = shell::CheckReferral(texts);
  if (!verdict.ok) {
    platform::ShowMessage(this, tr(verdict.message.c_str()), platform::MessageIcon::Stop);
    return;
  }
  // When the checks pass, the browser opens the address built from the site address and the five
  // texts. StrictMode makes QUrl treat an address with invalid characters as invalid rather than
  // correcting it.
  platform::OpenWebPage(QUrl(QString::fromStdString(shell::ReferralAddress(widgets::kSiteAddress, texts)),
                             QUrl::StrictMode));
}

void frmFarewell::changeEvent(QEvent* event) {
  // The base handler runs first; only a palette change needs more work here.
  QWidget::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  // Only boxes still marked as showing the placeholder take the new quiet colour; the rest already
  // follow the window's palette.
  for (QLineEdit* box : findChildren<QLineEdit*>())
    if (box->property(kShowingPlaceholder).toBool()) MarkPlaceholder(box, true);
}

void frmFarewell::closeEvent(QCloseEvent* event) {
  // The close box ends the program, like Exit; the program decides when the
  // window itself goes.
  event->ignore();
  emit exitRequested();
}
