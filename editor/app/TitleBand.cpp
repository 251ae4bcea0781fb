/*
 * Builds and lays out the skinned window's top panel: a title strip of images and labels over a
 * head band of picture buttons. The constructor creates every child. BindActions later ties the
 * buttons to actions, and resizeEvent places whatever hangs from the right edge. Buttons are found
 * again by object name through findChild, so the names in the tables must agree across building,
 * binding and placing. eventFilter watches the strip's labels and images, turning presses and
 * moves into window dragging and double clicks into MaximizeToggled.
 */
#include "editor/app/TitleBand.h"

#include "editor/app/EditorActions.h"
#include "editor/app/PictureButton.h"
#include "editor/app/SkinBand.h"
#include "editor/app/dialogs/SkinImage.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

namespace joyvane {

namespace {

// Left offsets are measured from the panel's left edge; margins and gaps belong to the right-edge
// chain laid out in PlaceFromRightEdge.
constexpr QSize kHeadButtonSize(40, 40);
constexpr QSize kPlaybackButtonSize(29, 29);
constexpr QSize kLoopButtonSize(35, 18);
constexpr QSize kTitleButtonSize(20, 20);
constexpr int kVersionLeft = 84;
constexpr int kCaptionLeft = 105;
constexpr int kCloseRightMargin = 10;
constexpr int kTitleLineGap = 5;
constexpr int kHelpLabelGap = 7;
constexpr int kHelpButtonGap = 2;
constexpr int kMenuButtonGap = 8;
constexpr int kForwardRightMargin = 20;
constexpr int kPlaybackGap = 1;

// left is a fixed x for the file and insert buttons. The playback table leaves it 0, because those
// buttons are placed from the right edge on each resize.
struct HeadButton {
    const char* name;
    const char* hint;
    int left;
};

constexpr HeadButton kFileAndInsertButtons[] = {
    {"BtnNew", "New", 5},
    {"BtnOpen", "Open", 55},
    {"BtnSave", "Save", 103},
    {"BtnBackground", "Background", 157},
    {"BtnText", "Insert Text", 211},
    {"BtnPicture", "Insert Picture", 262},
    {"BtnSound", "Insert Sound", 311},
};

struct ButtonBinding {
    const char* button;
    const char* action;
};

// Pairs each button's object name with the name passed to EditorActions::Action; every button name
// here is created by BuildTitleStrip or BuildHeadButtons.
constexpr ButtonBinding kButtonBindings[] = {
    {"BtnNew", "FileNewAct"},
    {"BtnOpen", "FileOpenAct"},
    {"BtnSave", "FileSaveAct"},
    {"BtnBackground", "EditBgAct"},
    {"BtnText", "InsertTextAct"},
    {"BtnPicture", "InsertPictureAct"},
    {"BtnSound", "InsertSoundAct"},
    {"BtnLoop", "ControlLoopAct"},
    {"BtnPlay", "ControlPlayAct"},
    {"BtnPause", "ControlPauseAct"},
    {"BtnStop", "ControlStopAct"},
    {"BtnBackward", "ControlBackwardAct"},
    {"BtnForward", "ControlForwardAct"},
    {"BtnHelp", "HelpContentsAct"},
};

// From the right edge leftwards.
constexpr HeadButton kPlaybackButtons[] = {
    {"BtnForward", "Forward", 0}, {"BtnBackward", "Backward", 0}, {"BtnStop", "Stop", 0},
    {"BtnPause", "Pause", 0},     {"BtnPlay", "Play", 0},
};

// Integer halving drops the odd pixel, which then falls below the widget: CentredIn(0, 29, 20)
// gives 4, leaving 5 pixels underneath.
int CentredIn(int top, int height, int size) { return top + (height - size) / 2; }

// White text on a transparent background, so the skin image beneath shows through.
QLabel* MakeTitleLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

} // namespace

TitleBand::TitleBand(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelTop"));
    // Only the width can change, and resizeEvent lays the panel out again for it.
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    BuildTitleStrip();
    BuildHeadButtons();
}

void TitleBand::BuildTitleStrip() {
    // The two skin bands are created before every other child, so as earlier siblings they paint
    // beneath the labels and buttons.
    m_imgTitle = new SkinBand("ImgTitle", SkinImage(QStringLiteral("title")), this);
    m_imgHead = new SkinBand("ImgHead", SkinImage(QStringLiteral("head")), this);
    m_label1 = MakeTitleLabel(this, "Label1", QStringLiteral("3.5"));
    QFont bold = m_label1->font();
    bold.setBold(true);
    m_label1->setFont(bold);
    // Starts empty; SetCaption sets its text, size and place.
    m_caption1 = MakeTitleLabel(this, "Caption1", QString());
    m_labelHelp = MakeTitleLabel(this, "LabelHelp", tr("Help"));
    m_imgTitleLine = new QLabel(this);
    m_imgTitleLine->setObjectName(QStringLiteral("ImgTitleLine"));
    m_imgTitleLine->setPixmap(SkinImage(QStringLiteral("title-line")));
    m_menuButton = new QToolButton(this);
    m_menuButton->setObjectName(QStringLiteral("BtnMenu"));
    m_menuButton->setText(tr("Menu"));
    m_menuButton->setToolTip(tr("All commands"));
    m_menuButton->setAutoRaise(true);
    // InstantPopup opens the menu given by SetCommandMenu on a plain click, and the menu-indicator
    // rule hides its arrow.
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setFocusPolicy(Qt::NoFocus);
    m_menuButton->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; background: transparent; border: none; padding: 0 4px; }"
        "QToolButton:hover { text-decoration: underline; }"
        "QToolButton::menu-indicator { image: none; }"));
    // Only these parts are filtered. Presses on the buttons and the menu reach them as usual,
    // while a press anywhere else on the strip drags the window.
    for (QWidget* part : {static_cast<QWidget*>(m_imgTitle), static_cast<QWidget*>(m_label1),
                          static_cast<QWidget*>(m_caption1), static_cast<QWidget*>(m_labelHelp),
                          static_cast<QWidget*>(m_imgTitleLine)})
        part->installEventFilter(this);
    // No pointer is kept; Button("BtnHelp") finds it by name when it is placed and bound.
    new PictureButton("BtnHelp", tr("Help"), kTitleButtonSize, this);
    auto* minimize = new PictureButton("BtnMini", tr("Minimize"), kTitleButtonSize, this);
    auto* close = new PictureButton("BtnClose", tr("Close"), kTitleButtonSize, this);
    // Minimize and close only emit signals, leaving the window itself to whatever connects to
    // them.
    connect(minimize, &QAbstractButton::clicked, this, &TitleBand::MinimizeRequested);
    connect(close, &QAbstractButton::clicked, this, &TitleBand::CloseRequested);
}

void TitleBand::BuildHeadButtons() {
    const int headTop = kTitleHeight;
    const int headHeight = kHeight - kTitleHeight;
    for (const HeadButton& spec : kFileAndInsertButtons) {
        auto* button = new PictureButton(spec.name, tr(spec.hint), kHeadButtonSize, this);
        // Head top 29 and height 54 put each 40-pixel button at y 36.
        button->move(spec.left, CentredIn(headTop, headHeight, kHeadButtonSize.height()));
    }
    // The playback and loop buttons only get their size here. Their x depends on the width, so
    // PlaceFromRightEdge sets it.
    for (const HeadButton& spec : kPlaybackButtons)
        new PictureButton(spec.name, tr(spec.hint), kPlaybackButtonSize, this);
    new PictureButton("BtnLoop", tr("Loop"), kLoopButtonSize, this);
}

void TitleBand::BindActions(const EditorActions& actions) {
    // Button returns null for a name with no child. Each name in kButtonBindings is built by the
    // constructor, so each lookup finds its button.
    for (const ButtonBinding& binding : kButtonBindings)
        Button(binding.button)->BindTo(actions.Action(binding.action));
    PictureButton* save = Button("BtnSave");
    // Parented to the save button, so the menu is destroyed with it.
    auto* conversions = new QMenu(save);
    conversions->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        const char* name;
        QString caption;
        const char* action;
    } items[] = {
        {"SwfToExe", tr("Convert SWF to EXE"), "FileSwfToExeAct"},
        {"ExeToSwf", tr("Convert EXE to SWF"), "FileExeToSwfAct"},
    };
    for (const auto& item : items) {
        QAction* entry = conversions->addAction(item.caption);
        entry->setObjectName(QLatin1String(item.name));
        // Each entry triggers the named action rather than being it, so the entries keep their own
        // captions and object names.
        connect(entry, &QAction::triggered, actions.Action(item.action), &QAction::trigger);
    }
    // With CustomContextMenu, a right click emits customContextMenuRequested with a position in
    // the button's own coordinates; that position is mapped to global for popup.
    save->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(save, &QWidget::customContextMenuRequested, conversions,
            [save, conversions](const QPoint& position) {
                conversions->popup(save->mapToGlobal(position));
            });
}

// findChild searches children recursively by object name and returns the first match, or null when
// none has that name.
PictureButton* TitleBand::Button(const char* name) const {
    return findChild<PictureButton*>(QLatin1String(name));
}

void TitleBand::SetCaption(const QString& text) {
    // Unchanged text returns early, so repeated calls do no layout work.
    if (text == m_caption1->text())
        return;
    m_caption1->setText(text);
    // The label is fitted to its new text first, because its height is needed to centre it in the
    // strip.
    m_caption1->adjustSize();
    m_caption1->move(kCaptionLeft, CentredIn(0, kTitleHeight, m_caption1->height()));
}

QString TitleBand::Caption() const { return m_caption1->text(); }

void TitleBand::SetCommandMenu(QMenu* menu) { m_menuButton->setMenu(menu); }

void TitleBand::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Both skin bands stretch across the full width: the title strip above, the head band filling
    // the rest of kHeight.
    m_imgTitle->setGeometry(0, 0, width(), kTitleHeight);
    m_imgHead->setGeometry(0, kTitleHeight, width(), kHeight - kTitleHeight);
    PlaceFromRightEdge();
}

// The title buttons and the playback buttons keep their distance from the
// right edge whatever the window's width.
void TitleBand::PlaceFromRightEdge() {
    // Each title widget is placed just left of the one placed before it. Close comes first, then
    // minimize, the divider, the help label, the help button and the menu. Doing a step out of
    // this order would place a widget against a stale x. For example, at width 800 close lands at
    // 770 and minimize at 750.
    const auto centredInTitle = [](QWidget* widget) {
        return CentredIn(0, kTitleHeight, widget->height());
    };
    PictureButton* close = Button("BtnClose");
    close->move(width() - close->width() - kCloseRightMargin, centredInTitle(close));
    PictureButton* minimize = Button("BtnMini");
    minimize->move(close->x() - minimize->width(), centredInTitle(minimize));
    // Fitted before its width is read for the next widget's place.
    m_imgTitleLine->adjustSize();
    m_imgTitleLine->move(minimize->x() - kTitleLineGap - m_imgTitleLine->width(),
                         centredInTitle(m_imgTitleLine));
    m_labelHelp->adjustSize();
    m_labelHelp->move(m_imgTitleLine->x() - kHelpLabelGap - m_labelHelp->width(),
                      centredInTitle(m_labelHelp));
    PictureButton* help = Button("BtnHelp");
    help->move(m_labelHelp->x() - kHelpButtonGap - help->width(), centredInTitle(help));
    m_menuButton->adjustSize();
    m_menuButton->move(help->x() - kMenuButtonGap - m_menuButton->width(),
                       centredInTitle(m_menuButton));
    // The version and caption keep fixed left offsets and are only centred vertically.
    m_label1->adjustSize();
    m_label1->move(kVersionLeft, centredInTitle(m_label1));
    m_caption1->move(kCaptionLeft, centredInTitle(m_caption1));
    const int headTop = kTitleHeight;
    const int headHeight = kHeight - kTitleHeight;
    // right starts one gap past the margin because every step takes off a gap, the first one
    // included. At width 800, right starts at 781. Forward, 29 wide, then lands at 751 and ends 20
    // pixels from the edge; Backward follows at 721.
    int right = width() - kForwardRightMargin + kPlaybackGap;
    for (const HeadButton& spec : kPlaybackButtons) {
        PictureButton* button = Button(spec.name);
        right -= button->width() + kPlaybackGap;
        button->move(right, CentredIn(headTop, headHeight, button->height()));
    }
    // The loop button sits one gap left of the last playback button placed, Play.
    PictureButton* loop = Button("BtnLoop");
    loop->move(right - kPlaybackGap - loop->width(),
               CentredIn(headTop, headHeight, loop->height()));
}

bool TitleBand::IsTitlePart(const QObject* object) const {
    return object == m_imgTitle || object == m_label1 || object == m_caption1 ||
           object == m_labelHelp || object == m_imgTitleLine;
}

// Any button but the right one moves the window; the divider alone does not
// take double clicks.
bool TitleBand::eventFilter(QObject* watched, QEvent* event) {
    // Events of objects not in the title strip pass on untouched.
    if (!IsTitlePart(watched))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton)
            StartMove(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        // m_grabOffset is set only when the system move was unavailable. Otherwise the window
        // system moves the window, and the moves pass on unconsumed.
        if (m_grabOffset)
            window()->move(static_cast<const QMouseEvent*>(event)->globalPosition().toPoint() -
                           *m_grabOffset);
        return m_grabOffset.has_value();
    case QEvent::MouseButtonRelease:
        // Ends a hand-made move; the release itself still reaches the part.
        m_grabOffset.reset();
        return false;
    case QEvent::MouseButtonDblClick:
        // A double click on the divider image is consumed without toggling.
        if (watched != m_imgTitleLine)
            emit MaximizeToggled();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// The window system moves the window where it can, so that it snaps and
// crosses screens as other windows do; elsewhere the band follows the mouse.
void TitleBand::StartMove(const QPoint& globalPosition) {
    // windowHandle is null while the window has no native window yet, and then the move falls back
    // to following the mouse.
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // The offset from the window's corner to the press, kept so the same point stays under the
    // cursor. A press at (500, 10) on a window at (400, 0) stores (100, 10).
    m_grabOffset = globalPosition - window()->pos();
}

} // namespace joyvane
