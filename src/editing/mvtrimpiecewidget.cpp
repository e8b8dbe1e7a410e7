/*
 * Shows one segment and lets its start, end and length be edited, with the same times held in
 * labels, editors and a bar. The members m_trimStart and m_trimEnd are the reference, and the
 * update methods copy them into the controls. Writing to an editor can fire its timeChanged slot
 * again, so members are set before the controls and each slot stops when its value already
 * matches. Typed values pass through the three time slots, which enforce the limits given to
 * setupPiece; that call must therefore come before any editing. Clicks on the row or its bar go
 * out as itemClicked.
 */
#include "editing/mvtrimpiecewidget.h"
#include "ui_mvtrimpiecewidget.h"

#include "framework/joplaintext.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

MvTrimPieceWidget::MvTrimPieceWidget(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::MvTrimPieceWidget)
{
    ui->setupUi(this);
    // Segment names come from file names: shown as they are, never as markup.
    JoPlainText::makePlain(ui->labelName);
    ui->sliderTrimRange->setTrimRangeShowOnly(true);
    ui->sliderTrimRange->installEventFilter(this);
    ui->labelThumbnail->installEventFilter(this);

    JoAutoTimeEidt* const editors[] = { ui->tmTrimStart, ui->tmTrimEnd, ui->tmTrimDuration };
    for (JoAutoTimeEidt* editor : editors) {
        editor->installEventFilter(this);
        editor->setContextMenuPolicy(Qt::PreventContextMenu);
        editor->setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
        // Stepping a time editor acts on its current section, so the arrows change seconds until
        // the user picks another section.
        editor->setCurrentSection(QDateTimeEdit::SecondSection);
        editor->hide();
    }
    // Labels visible and editors hidden match the initial m_selected of false.
    ui->labelPieceTrimStart->show();
    ui->labelPieceTrimEnd->show();
    ui->labelPieceTrimDuration->show();

    connect(ui->tmTrimStart, &QTimeEdit::timeChanged, this,
            &MvTrimPieceWidget::onTimeTrimStartChanged);
    connect(ui->tmTrimEnd, &QTimeEdit::timeChanged, this, &MvTrimPieceWidget::onTimeTrimEndChanged);
    connect(ui->tmTrimDuration, &QTimeEdit::timeChanged, this,
            &MvTrimPieceWidget::onTimeTrimDurationChanged);
}

MvTrimPieceWidget::~MvTrimPieceWidget()
{
    delete ui;
}

void MvTrimPieceWidget::setupPiece(const QString& name, int sourceDuration, int trimStart,
                                   int trimEnd, int minLength, const QString& origin)
{
    ui->labelName->setText(name);
    m_sourceDuration = sourceDuration;
    m_trimStart = trimStart;
    m_trimEnd = trimEnd;
    m_minLength = minLength;
    m_origin = origin;
    // The members hold the new times first, so the editors' feedback finds nothing to change.
    const QTime maximum = timeOf(sourceDuration);
    JoAutoTimeEidt* const editors[] = { ui->tmTrimStart, ui->tmTrimEnd, ui->tmTrimDuration };
    for (JoAutoTimeEidt* editor : editors)
        editor->setTimeRange(QTime(0, 0, 0), maximum);
    // The bar shows whole seconds.
    ui->sliderTrimRange->setRange(0, sourceDuration / 1000);
    // Integer division cuts the milliseconds off: a segment from 1500 to 4999 is drawn from 1 to
    // 4. The exact times stay in the members.
    ui->sliderTrimRange->setUsableRange(trimStart / 1000, trimEnd / 1000);
    updateStartDisplay();
    updateEndDisplay();
}

void MvTrimPieceWidget::setPieceName(const QString& name)
{
    ui->labelName->setText(name);
}

QString MvTrimPieceWidget::pieceName() const
{
    return ui->labelName->text();
}

void MvTrimPieceWidget::setPieceSelected(bool selected)
{
    m_selected = selected;
    // Labels and editors are both kept up to date whichever are visible, so selecting a row only
    // flips visibility.
    ui->labelPieceTrimStart->setVisible(!selected);
    ui->labelPieceTrimEnd->setVisible(!selected);
    ui->labelPieceTrimDuration->setVisible(!selected);
    ui->tmTrimStart->setVisible(selected);
    ui->tmTrimEnd->setVisible(selected);
    ui->tmTrimDuration->setVisible(selected);
}

bool MvTrimPieceWidget::isPieceSelected() const
{
    return m_selected;
}

void MvTrimPieceWidget::setPieceThumbnail(const QImage& image, bool real)
{
    m_thumbnail = image;
    m_realThumbnail = real;
    update();
    // The picture is painted over the label in eventFilter, so the label itself has to be
    // repainted to show a new one.
    ui->labelThumbnail->update();
}

int MvTrimPieceWidget::trimStart() const
{
    return m_trimStart;
}

int MvTrimPieceWidget::trimEnd() const
{
    return m_trimEnd;
}

int MvTrimPieceWidget::trimLength() const
{
    return m_trimEnd - m_trimStart;
}

int MvTrimPieceWidget::sourceDuration() const
{
    return m_sourceDuration;
}

int MvTrimPieceWidget::minLength() const
{
    return m_minLength;
}

QImage MvTrimPieceWidget::thumbnail() const
{
    return m_thumbnail;
}

bool MvTrimPieceWidget::isRealThumbnail() const
{
    return m_realThumbnail;
}

QString MvTrimPieceWidget::origin() const
{
    return m_origin;
}

QString MvTrimPieceWidget::timeText(int milliseconds)
{
    // A negative time shows as zero. 3723004 gives s = 3723 and the text "01:02:03.004". Hours are
    // not wrapped at a day, so 90000000 shows as "25:00:00.000".
    const int ms = qMax(0, milliseconds);
    const int s = ms / 1000;
    return QString::asprintf("%02d:%02d:%02d.%03d", s / 3600, (s / 60) % 60, s % 60, ms % 1000);
}

// Sources longer than a day do not fit a QTime; the editors stop at its last millisecond.
QTime MvTrimPieceWidget::timeOf(int milliseconds)
{
    return QTime::fromMSecsSinceStartOfDay(qBound(0, milliseconds, 24 * 3600 * 1000 - 1));
}

int MvTrimPieceWidget::millisecondsOf(const QTime& time)
{
    return time.msecsSinceStartOfDay();
}

void MvTrimPieceWidget::onTrimStartChanged(int value)
{
    // An unchanged value ends here, so controls that report to each other do not go round in
    // circles. A new one is stored before the display update, whose editor feedback then matches.
    if (value == m_trimStart)
        return;
    m_trimStart = value;
    updateStartDisplay();
}

void MvTrimPieceWidget::onTrimEndChanged(int value)
{
    if (value == m_trimEnd)
        return;
    m_trimEnd = value;
    updateEndDisplay();
}

// Setting an editor back re-enters these slots through timeChanged with the allowed value,
// which then either matches (nothing sent) or is taken and reported once.
void MvTrimPieceWidget::onTimeTrimStartChanged(QTime tmNew)
{
    const int t = millisecondsOf(tmNew);
    if (t == m_trimStart)
        return;
    // With end 10000 and minimum 500 the latest start is 9500, so 9800 is set back to that. No
    // lower test is needed, as a QTime does not go below 0.
    if (t > m_trimEnd - m_minLength) {
        ui->tmTrimStart->setTime(timeOf(m_trimEnd - m_minLength));
        return;
    }
    m_trimStart = t;
    updateStartDisplay();
    emit trimStartChanged(t);
}

void MvTrimPieceWidget::onTimeTrimEndChanged(QTime tmNew)
{
    const int t = millisecondsOf(tmNew);
    if (t == m_trimEnd)
        return;
    // With start 2000 and minimum 500, an end of 2300 is pushed up to 2500. In a source of 60000,
    // an end of 61000 is pulled back to 60000.
    if (t - m_minLength < m_trimStart) {
        ui->tmTrimEnd->setTime(timeOf(m_trimStart + m_minLength));
        return;
    }
    if (t > m_sourceDuration) {
        ui->tmTrimEnd->setTime(timeOf(m_sourceDuration));
        return;
    }
    m_trimEnd = t;
    updateEndDisplay();
    emit trimEndChanged(t);
}

// The length editor never changes a time itself: every change reaches the segment through the
// end editor.
void MvTrimPieceWidget::onTimeTrimDurationChanged(QTime tmNew)
{
    const int t = millisecondsOf(tmNew);
    // With start 2000 and end 5000, a length of 4000 sets the end editor to 6000; its slot stores
    // the end and writes 4000 back here, where the sum now matches. In a source of 6000, a length
    // of 5000 is first cut to 4000.
    if (m_trimStart + t == m_trimEnd)
        return;
    if (t < m_minLength)
        ui->tmTrimDuration->setTime(timeOf(m_minLength));
    else if (m_trimStart + t > m_sourceDuration)
        ui->tmTrimDuration->setTime(timeOf(m_sourceDuration - m_trimStart));
    else
        ui->tmTrimEnd->setTime(timeOf(m_trimStart + t));
}

void MvTrimPieceWidget::updateStartDisplay()
{
    ui->labelPieceTrimStart->setText(timeText(m_trimStart));
    ui->tmTrimStart->setTime(timeOf(m_trimStart));
    // Moving the start leaves the end where it is, so the length changes with it.
    updateDurationDisplay();
    ui->sliderTrimRange->setMinUsablePos(m_trimStart / 1000);
}

void MvTrimPieceWidget::updateEndDisplay()
{
    ui->labelPieceTrimEnd->setText(timeText(m_trimEnd));
    ui->tmTrimEnd->setTime(timeOf(m_trimEnd));
    updateDurationDisplay();
    ui->sliderTrimRange->setMaxUsablePos(m_trimEnd / 1000);
}

void MvTrimPieceWidget::updateDurationDisplay()
{
    ui->labelPieceTrimDuration->setText(timeText(m_trimEnd - m_trimStart));
    // Both members must be final by now: the length slot compares start plus length with the end,
    // and a stale member would look like a user's edit.
    ui->tmTrimDuration->setTime(timeOf(m_trimEnd - m_trimStart));
}

bool MvTrimPieceWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the label from painting its own content over the picture, which is
    // stretched to the label's full rectangle. Without a picture the label paints itself as usual.
    if (watched == ui->labelThumbnail && event->type() == QEvent::Paint && !m_thumbnail.isNull()) {
        QPainter painter(ui->labelThumbnail);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(ui->labelThumbnail->rect(), m_thumbnail);
        return true;
    }
    if (event->type() == QEvent::KeyPress
        && (watched == ui->tmTrimStart || watched == ui->tmTrimEnd
            || watched == ui->tmTrimDuration)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return commits what was typed; it must not reach the dialog's default button.
            static_cast<JoAutoTimeEidt*>(watched)->interpretText();
            return true;
        }
    }
    if (watched == ui->sliderTrimRange && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The click is reported and the press then still goes on to the bar.
        emit itemClicked(this);
    }
    return QFrame::eventFilter(watched, event);
}

void MvTrimPieceWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit itemClicked(this);
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void MvTrimPieceWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Translating the form resets the name and times to the form's texts: put the row's back.
        const QString name = ui->labelName->text();
        ui->retranslateUi(this);
        ui->labelName->setText(name);
        ui->labelPieceTrimStart->setText(timeText(m_trimStart));
        ui->labelPieceTrimEnd->setText(timeText(m_trimEnd));
        ui->labelPieceTrimDuration->setText(timeText(m_trimEnd - m_trimStart));
    }
    QFrame::changeEvent(event);
}
