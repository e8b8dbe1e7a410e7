/*
 * Edits a size choice in a form and estimates its result in the background. estimate() turns the
 * form into a record through m_recordFor and starts a MediaEstimator on a worker thread; the
 * result returns as a queued call to showEstimate(), which ends the worker and fills in the text
 * and the picture. m_worker doubles as the busy flag: it is set from the start of a run until
 * showEstimate() or stopEstimate() has waited for the thread. The estimator has to outlive the
 * worker, so it is replaced just when no worker exists.
 */
#include "host/mvoutputsizedialog.h"
#include "ui_mvoutputsizedialog.h"

#include "engine/mediaestimator.h"

#include <QLocale>
#include <QPushButton>
#include <QThread>

namespace {

constexpr double kBytesPerMegabyte = 1000.0 * 1000.0;
constexpr int kKilobytesPerMegabyte = 1000;

} // namespace

// The input is copied, so the caller's record may go once the constructor returns. recordFor is
// kept and called at each estimate, so whatever it refers to has to last as long as the dialog or
// be checked inside it.
MvOutputSizeDialog::MvOutputSizeDialog(const MvOutputSizeChoice& choice, const RecordMaker& recordFor,
                                       const CIInput* input, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MvOutputSizeDialog)
    , m_recordFor(recordFor)
    , m_input(input ? std::make_unique<CIInput>(*input) : nullptr)
{
    ui->setupUi(this);
    // The mode's number is used as the combo box index, and choice() casts it back, so the entries
    // in the form must follow the order of the enum.
    ui->comboMode->setCurrentIndex(int(choice.mode));
    ui->spinQuality->setValue(choice.quality);
    ui->spinBitRate->setValue(choice.bitRateKbps);
    ui->spinSize->setValue(double(choice.targetKilobytes) / kKilobytesPerMegabyte);
    ui->checkLoudness->setChecked(choice.normaliseLoudness);
    ui->spinLoudness->setValue(choice.loudness);
    ui->btnEstimate->setEnabled(m_input != nullptr);
    if (!m_input)
        ui->btnEstimate->setToolTip(tr("An output of several sources cannot be estimated"));
    connect(ui->comboMode, &QComboBox::currentIndexChanged, this, &MvOutputSizeDialog::showMode);
    connect(ui->checkLoudness, &QCheckBox::toggled, this, &MvOutputSizeDialog::showMode);
    connect(ui->btnEstimate, &QPushButton::clicked, this, &MvOutputSizeDialog::estimate);
    connect(ui->btnFlip, &QPushButton::toggled, this, &MvOutputSizeDialog::showPicture);
    showMode();
}

MvOutputSizeDialog::~MvOutputSizeDialog()
{
    // The worker uses this dialog and its estimator, so it has to end before either is destroyed.
    // A result still queued by then is dropped by Qt along with its receiver.
    stopEstimate();
    delete ui;
}

MvOutputSizeChoice MvOutputSizeDialog::choice() const
{
    MvOutputSizeChoice choice;
    choice.mode = MvOutputSizeChoice::Mode(ui->comboMode->currentIndex());
    choice.quality = ui->spinQuality->value();
    choice.bitRateKbps = ui->spinBitRate->value();
    // Adding 0.5 rounds to the nearest kilobyte: 2.5 MB gives 2500.5, cut to 2500, and a product
    // that lands just below 2500 gives 2500 as well.
    choice.targetKilobytes = qint64(ui->spinSize->value() * kKilobytesPerMegabyte + 0.5);
    choice.normaliseLoudness = ui->checkLoudness->isChecked();
    choice.loudness = ui->spinLoudness->value();
    return choice;
}

bool MvOutputSizeDialog::isEstimating() const
{
    return m_worker != nullptr;
}

MediaEstimate MvOutputSizeDialog::lastEstimate() const
{
    return m_estimate;
}

bool MvOutputSizeDialog::showsSource() const
{
    return ui->btnFlip->isChecked();
}

// Only the value of the chosen mode counts; the others wait, as they were, for another mode.
void MvOutputSizeDialog::showMode()
{
    const int mode = ui->comboMode->currentIndex();
    ui->spinQuality->setEnabled(mode == MvOutputSizeChoice::Quality);
    ui->spinBitRate->setEnabled(mode == MvOutputSizeChoice::BitRate);
    ui->spinSize->setEnabled(mode == MvOutputSizeChoice::TargetSize);
    ui->spinLoudness->setEnabled(ui->checkLoudness->isChecked());
}

void MvOutputSizeDialog::estimate()
{
    if (!m_input || m_worker)
        return;
    // The form is read here, on the dialog's thread. The worker gets copies of the records and
    // touches no widget.
    const COOutput output = m_recordFor(choice());
    const CIInput input = *m_input;
    m_estimator = std::make_unique<MediaEstimator>();
    MediaEstimator* estimator = m_estimator.get();
    ui->btnEstimate->setEnabled(false);
    ui->lblEstimate->setText(tr("Encoding samples..."));
    m_worker = QThread::create([this, estimator, output, input] {
        const MediaEstimate result = estimator->estimate(output, input);
        // Queued, so that showEstimate() runs on the dialog's thread; called directly, it would
        // use widgets from the worker and wait for the very thread it runs on.
        QMetaObject::invokeMethod(this, [this, result] { showEstimate(result); }, Qt::QueuedConnection);
    });
    m_worker->setObjectName(QStringLiteral("estimateWorker"));
    m_worker->start();
}

void MvOutputSizeDialog::stopEstimate()
{
    if (!m_worker)
        return;
    // Cancel comes before wait(), which blocks the dialog's thread until the worker's function
    // returns.
    m_estimator->cancel();
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}

void MvOutputSizeDialog::showEstimate(const MediaEstimate& estimate)
{
    if (m_worker) {
        // The result is posted from inside the worker's function, so the thread may still be
        // finishing. A QThread must not be deleted while it runs.
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    m_estimate = estimate;
    ui->btnEstimate->setEnabled(true);
    if (!estimate.valid) {
        ui->lblEstimate->setText(tr("No estimate: %1").arg(estimate.error));
    } else {
        const QLocale locale;
        ui->lblEstimate->setText(
            tr("About %1 MB, converted in about %2 s; quality (SSIM) %3. From %n sample(s) of the source.",
               nullptr, estimate.samples)
                .arg(locale.toString(double(estimate.projectedBytes) / kBytesPerMegabyte, 'f', 1),
                     locale.toString(estimate.projectedSeconds, 'f', 0),
                     locale.toString(estimate.ssim, 'f', 3)));
    }
    ui->btnFlip->setEnabled(estimate.valid && !estimate.encodedPicture.isNull());
    showPicture();
    emit estimated();
}

void MvOutputSizeDialog::showPicture()
{
    ui->btnFlip->setText(ui->btnFlip->isChecked() ? tr("Show the enco&ded sample") : tr("Show the s&ource"));
    const QImage& picture = ui->btnFlip->isChecked() ? m_estimate.sourcePicture : m_estimate.encodedPicture;
    // Before the first estimate, or when it brought no picture, the image is null and the label is
    // emptied.
    if (picture.isNull()) {
        ui->lblPicture->clear();
        return;
    }
    ui->lblPicture->setPixmap(QPixmap::fromImage(
        picture.scaled(ui->lblPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
