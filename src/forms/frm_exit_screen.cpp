/*
 * Builds the window that asks for the user's support and offers a web visit or a referral to a
 * friend. The constructor lays out every control and wires it. Each entry field starts with its
 * placeholder as real text, and eventFilter() takes that text out on focus and puts it back when
 * the field is left empty. A referral goes from the fields into one record, through the email
 * check and then the text checks, and ends as a web address opened in the browser. The Exit button
 * and closeEvent() both run the function handed to the constructor.
 */
#include "forms/frm_exit_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "birth/version.h"
#include "forms/accessible_kit.h"
#include "forms/focus_ring.h"
#include "forms/form_kit.h"
#include "forms/web_links.h"
#include "platform/qt_text.h"
#include "platform/web_pages.h"

namespace halvarin {

using namespace form_kit;

// The header's extern declaration gives this constant external linkage, so the include is needed.
// The entries are indexed by appeal_, so a change in their number must go with the range drawn in
// the constructor.
const std::array<const char*, 4> kExitAppeals = {
    "Programs like Halvarin can only be created and kept going with your support, and the best "
    "support you can give is to visit our discussion board regularly.",
    "Please visit our discussion board and take part in its discussions regularly: we cannot "
    "support and maintain programs like this one without your visits.",
    "Our web site is a free online discussion forum on astrology, tarot, numerology and the "
    "occult. Your regular visits help us develop and maintain this program.",
    "Our web site needs your help! Visit it regularly and join in the discussions: it keeps this "
    "program maintained and helps us develop more programs for you.",
};

namespace {

// The text is encoded from its UTF-8 bytes, so "é" becomes "%C3%A9". An "&" typed by the user
// becomes "%26" and cannot start a new query parameter.
QByteArray Component(const std::string& value) {
  // Everything but the unreserved characters of RFC 3986 is encoded.
  return QUrl::toPercentEncoding(QString::fromStdString(value));
}

// The parent owns the box, and the geometry counts from the parent's top left corner, not the
// window's.
QLineEdit* Make_Field(QWidget* parent, const QString& name, const QRect& geometry) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  return box;
}

}  // namespace

// Each pair is joined on with "&", so the page address has to carry a query already. Only the
// values are encoded, never the separators: the name "Ann & Bo" gives "&taf1=Ann%20%26%20Bo".
QUrl Referral_Url(const ReferralRecord& record) {
  QByteArray address = QByteArray::fromStdString(Page_Address("quenmoor-refer-a-friend"));
  address += "&taf1=" + Component(record.name);
  address += "&taf2=" + Component(record.email);
  address += "&taf3=" + Component(record.message);
  address += "&taf4=" + Component(record.friendName);
  address += "&taf5=" + Component(record.friendEmail);
  address += "&taf6=" + Component(Program_Page_Address());
  // The address is encoded by now, so it is parsed as such; the plain QUrl constructor would take
  // it as human-typed text. Strict mode mends nothing: a malformed address gives an invalid QUrl.
  return QUrl::fromEncoded(address, QUrl::StrictMode);
}

// The email addresses are not checked here. cmdSubmit_Click() does that first, and any other
// caller has to do the same.
void Tell_A_Friend(const ReferralRecord& record, Browser& browser, MessageBoxes& messages) {
  if (const Check texts = Check_Referral_Texts(record); !texts) {
    messages.Show(To_QString(texts.error().message), MessageIcon::Critical);
    return;
  }
  browser.Open(Referral_Url(record));
}

// Both arguments are moved into members, so the body must use platform_ and never `platform`.
// endProgram has to hold a function, since it is called without a test.
FrmExitScreen::FrmExitScreen(Platform platform, std::function<void()> endProgram)
    // Stays above the other windows, the browser that its links open included.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      platform_(std::move(platform)),
      endProgram_(std::move(endProgram)) {
  Install_Accessible_Roles();
  setObjectName(QStringLiteral("frmExitScreen"));
  setWindowTitle(QString::fromLatin1(kProgramCaption));
  setWindowIcon(Program_Icon());
  setFont(Form_Font());
  // All controls are placed by fixed coordinates and no layout would move them, so the window's
  // size is fixed too.
  setFixedSize(Px(11115), Px(4725));
  Centre_On_First_Show(this);
  // `this->` is needed, because the new variable hides the method of the same name even in its own
  // initialiser.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);

  picIcon = Make_Label(this, QStringLiteral("picIcon"), {}, Twips(360, 120, 540, 540));
  picIcon->setPixmap(Program_Icon().pixmap(Px(540), Px(540)));
  lblTitle = Make_Label(this, QStringLiteral("lblTitle"), QString::fromLatin1(kProgramCaption),
                        QRect(Px(1080), Px(240), 300, 30),
                        {Qt::black, false, false, Qt::AlignLeft | Qt::AlignVCenter, 18});
  // The 300 by 30 rectangle above only gives the starting position; the label then takes the size
  // its text needs.
  lblTitle->adjustSize();

  // One of the four appeals, drawn afresh from the clock-seeded generator.
  if (platform_.random) {
    platform_.random->Seed_From_Clock();
    // The result is used as an index without a further check, so it has to stay within the four
    // appeals. With no generator appeal_ keeps its 0 and the first appeal is shown.
    appeal_ = platform_.random->Draw(0, 3);
  }
  Label2 = Make_Label(this, QStringLiteral("Label2"),
                      QString::fromUtf8(kExitAppeals[static_cast<std::size_t>(appeal_)]),
                      Twips(120, 840, 6975, 1095),
                      {Qt::black, true, false, Qt::AlignLeft | Qt::AlignVCenter, 9.75, true});

  // Drawn as a push button, told as what it is: a link to the web site.
  Check1 = new LinkButton(QStringLiteral("Click Here To Visit Us Now"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setCheckable(true);
  Check1->setGeometry(Twips(30, 2040, 7185, 555));
  Check1->setFont(Form_Font(14.25));
  Check1->setCursor(Qt::PointingHandCursor);
  Check1->setStyleSheet(QStringLiteral("QPushButton { color: #000080; }"));
  // A click on a checkable button flips it first, so `set` is true when it was up. Raising it
  // again with setChecked() sends toggled() but not clicked(), so this handler does not call
  // itself.
  connect(Check1, &QPushButton::clicked, this, [this](bool set) {
    if (!set) return;
    // The button never stays pressed.
    Check1->setChecked(false);
    Open_Web_Page(*platform_.browser, "home-page");
  });

  cmdClose = Make_Button(this, QStringLiteral("cmdClose"), QStringLiteral("E&xit"),
                         Twips(6000, 2760, 1245, 375));
  // Runs the end function directly, without going through close() and closeEvent().
  connect(cmdClose, &QPushButton::clicked, this, [this] { endProgram_(); });

  const QColor navy(0x00, 0x00, 0x80);
  Frame2 = Make_Frame(this, QStringLiteral("Frame2"), QStringLiteral("Refer A Friend"),
                      Twips(120, 3240, 7065, 1455), kWhite, true, navy);
  txtName = Make_Field(Frame2, QStringLiteral("txtName"), Twips(85, 360, 3375, 285));
  txtEmail = Make_Field(Frame2, QStringLiteral("txtEmail"), Twips(3600, 360, 3375, 285));
  txtFriendName = Make_Field(Frame2, QStringLiteral("txtFriendName"), Twips(85, 720, 3375, 285));
  txtFriendEmail =
      Make_Field(Frame2, QStringLiteral("txtFriendEmail"), Twips(3600, 720, 3375, 285));
  cmdSubmit =
      Make_Button(Frame2, QStringLiteral("cmdSubmit"), QStringLiteral("Refer A Friend &Now"),
                  Twips(1920, 1080, 3375, 285), true);
  connect(cmdSubmit, &QPushButton::clicked, this, [this] { cmdSubmit_Click(); });
  // The message box lies below the frame's visible part. What nobody can see
  // nobody should type into: it takes no focus and no typing, so it always
  // holds its start text, and that is what a referral carries as the message.
  txtMessage = new QPlainTextEdit(Frame2);
  txtMessage->setObjectName(QStringLiteral("txtMessage"));
  // The top at 3600 is past the frame's height of 1455, and a child widget is clipped to its
  // parent, so nothing of the box is drawn.
  txtMessage->setGeometry(Twips(4800, 3600, 1815, 495));
  txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtMessage->setTabChangesFocus(true);
  txtMessage->setFocusPolicy(Qt::NoFocus);
  txtMessage->setReadOnly(true);
  txtMessage->setAcceptDrops(false);
  txtMessage->setContextMenuPolicy(Qt::NoContextMenu);

  // These are real texts, not hints, so Referral() reads them like typed ones until the field gets
  // the focus.
  txtName->setText(To_QString(referral::kNamePlaceholder));
  txtEmail->setText(To_QString(referral::kEmailPlaceholder));
  txtFriendName->setText(To_QString(referral::kFriendNamePlaceholder));
  txtFriendEmail->setText(To_QString(referral::kFriendEmailPlaceholder));
  txtMessage->setPlainText(To_QString(referral::kMessageStart));
  // Each box is named by its placeholder, so that a screen reader still
  // says what it is for once focus has emptied it; while it is empty the
  // placeholder shows as a hint, dark enough to read (7:1 on white).
  for (QLineEdit* box : {txtName, txtEmail, txtFriendName, txtFriendEmail}) {
    box->setAccessibleName(Placeholder(box));
    box->setPlaceholderText(Placeholder(box));
    Use_Readable_Placeholder(box);
  }
  txtMessage->setAccessibleName(Placeholder(txtMessage));
  for (QObject* field :
       {static_cast<QObject*>(txtName), static_cast<QObject*>(txtEmail),
        static_cast<QObject*>(txtFriendName), static_cast<QObject*>(txtFriendEmail),
        static_cast<QObject*>(txtMessage)}) {
    // The filter casts what it watches to one of the field types, so it may be installed only on
    // these five.
    field->installEventFilter(this);
  }

  Frame6 = Make_Frame(this, QStringLiteral("Frame6"), QStringLiteral("Download Quenmoor"),
                      Twips(7320, 120, 3735, 4575), kWhite, true, navy);
  Label3 = Make_Label(
      Frame6, QStringLiteral("Label3"),
      QStringLiteral("Enjoyed Halvarin? Try our other programs too: astrology, psychic readings, "
                     "tarot, numerology and the occult. Each one is simple to use, informative "
                     "and fun. Share them with your friends and family, and let them discover "
                     "something new about themselves."),
      Twips(120, 360, 3495, 3855), {kWhite, false, false, Qt::AlignLeft | Qt::AlignTop, 9, true});
  auto* goHome = Make_Link_Label(Frame6, QStringLiteral("lblGoToHome"),
                                 QStringLiteral("Click Here To Visit Quenmoor"),
                                 QRect(Px(75), Px(4250), Px(3735) - 10, 18),
                                 {QColor(Qt::yellow), true, true, Qt::AlignLeft, 9});
  // Changes a copy of the label's palette, so that the text colour set above stays and only the
  // background becomes navy.
  goHome->setPalette([&] {
    QPalette p = goHome->palette();
    p.setColor(QPalette::Window, navy);
    return p;
  }());
  // The member is a plain QLabel pointer, while clicked() belongs to ClickLabel, so the connection
  // below goes through the local variable.
  lblGoToHome = goHome;
  // Tab reaches the link after the referral's button; Enter or Space opens it.
  Reach_By_Keyboard(goHome);
  connect(goHome, &ClickLabel::clicked, this,
          [this] { Open_Web_Page(*platform_.browser, "quenmoor"); });

  // The visit button has the first focus, and shows it.
  Check1->setFocus(Qt::OtherFocusReason);
  Show_Focus_Marks(this);
  Add_Focus_Ring(this);
}

// The two field classes share no text method, hence the branch. The cast is not checked: anything
// but txtMessage must be one of the line edits.
QString FrmExitScreen::Field_Text(QObject* field) const {
  if (field == txtMessage) return txtMessage->toPlainText();
  return static_cast<QLineEdit*>(field)->text();
}

void FrmExitScreen::Set_Field_Text(QObject* field, const QString& text) {
  if (field == txtMessage) {
    txtMessage->setPlainText(text);
  } else {
    static_cast<QLineEdit*>(field)->setText(text);
  }
}

// Anything that is not one of the first four fields gets the friend's email placeholder, so a new
// field needs its own line above the last.
QString FrmExitScreen::Placeholder(QObject* field) const {
  if (field == txtName) return To_QString(referral::kNamePlaceholder);
  if (field == txtEmail) return To_QString(referral::kEmailPlaceholder);
  if (field == txtMessage) return To_QString(referral::kMessagePlaceholder);
  if (field == txtFriendName) return To_QString(referral::kFriendNamePlaceholder);
  return To_QString(referral::kFriendEmailPlaceholder);
}

// toPlainText() parts lines with "\n" alone; the record carries "\r\n", so "a\nb" becomes
// "a\r\nb".
ReferralRecord FrmExitScreen::Referral() const {
  return Make_Referral_Record(
      txtName->text().toStdString(), txtEmail->text().toStdString(),
      txtMessage->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString(),
      txtFriendName->text().toStdString(), txtFriendEmail->text().toStdString());
}

// One record serves both checks and the address, so what was checked is what is sent. The emails
// come first, and a failure there returns before the texts are looked at, so one press shows at
// most one of the two messages.
void FrmExitScreen::cmdSubmit_Click() {
  const ReferralRecord record = Referral();
  if (const Check emails = Check_Referral_Emails(record); !emails) {
    platform_.messages->Show(To_QString(emails.error().message), MessageIcon::Critical);
    return;
  }
  Tell_A_Friend(record, *platform_.browser, *platform_.messages);
}

// Runs before the field handles the event itself. Focus changes and other keys are passed on at
// the end; only a refused space stops here.
bool FrmExitScreen::eventFilter(QObject* watched, QEvent* event) {
  const auto trimmed = [&] {
    return QString::fromStdString(Trim_Spaces(Field_Text(watched).toStdString()));
  };
  switch (event->type()) {
    case QEvent::FocusIn:
      // Clears the field only when it holds nothing but the placeholder, so the user's own entry
      // survives coming back to it.
      if (trimmed() == Placeholder(watched)) Set_Field_Text(watched, {});
      break;
    case QEvent::FocusOut:
      // Spaces alone count as empty: "   " is trimmed to nothing and replaced by the placeholder.
      if (trimmed().isEmpty()) Set_Field_Text(watched, Placeholder(watched));
      break;
    case QEvent::KeyPress:
      if ((watched == txtEmail || watched == txtFriendEmail) &&
          static_cast<QKeyEvent*>(event)->text() == QStringLiteral(" ")) {
        platform_.messages->Show(To_QString(referral::kSpaceInEmail), MessageIcon::Critical);
        // Returns the focus to the field in case the message box took it.
        static_cast<QWidget*>(watched)->setFocus(Qt::OtherFocusReason);
        // True ends the event's handling, so the space never reaches the field.
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// The event is accepted first, so the window may close; then the program's end is set going.
void FrmExitScreen::closeEvent(QCloseEvent* event) {
  event->accept();
  endProgram_();
}

}  // namespace halvarin
