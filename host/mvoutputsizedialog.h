#ifndef MVOUTPUTSIZEDIALOG_H
#define MVOUTPUTSIZEDIALOG_H

#include "model/mvoutputsizechoice.h"

#include "engine/mediaestimate.h"
#include "engine/mediarecords.h"

#include <QDialog>

#include <functional>
#include <memory>

class MediaEstimator;
class QThread;

namespace Ui {
class MvOutputSizeDialog;
}

// An output's quality, rate or size over its profile's values, and its loudness. Estimate
// encodes samples of the source with the settings shown, on a thread of its own, and shows
// the projected size, time and quality score, and one moment of a sample to flip between the
// source's picture and the encoded one.
class MvOutputSizeDialog : public QDialog
{
    Q_OBJECT

public:
    // recordFor makes the output's record for a choice; input is the output's one source
    // (null: none, as for a merge, and no estimate).
    using RecordMaker = std::function<COOutput(const MvOutputSizeChoice&)>;
    MvOutputSizeDialog(const MvOutputSizeChoice& choice, const RecordMaker& recordFor,
                       const CIInput* input, QWidget* parent = nullptr);
    ~MvOutputSizeDialog() override;

    MvOutputSizeChoice choice() const;
    bool isEstimating() const;
    // The last estimate's result (not valid before one).
    MediaEstimate lastEstimate() const;
    // Whether the picture shown is the source's (else the encoded sample's).
    bool showsSource() const;

public slots:
    void estimate();

signals:
    void estimated();

private:
    void showMode();
    void showEstimate(const MediaEstimate& estimate);
    void showPicture();
    void stopEstimate();

    Ui::MvOutputSizeDialog* ui;
    RecordMaker m_recordFor;
    std::unique_ptr<CIInput> m_input;
    std::unique_ptr<MediaEstimator> m_estimator;
    QThread* m_worker = nullptr;
    MediaEstimate m_estimate;
};

#endif // MVOUTPUTSIZEDIALOG_H
