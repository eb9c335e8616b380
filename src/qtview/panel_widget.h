// A panel: a frame with a bevel, a background colour and a caption, centred
// or against one side.
#pragma once

#include <QFrame>
#include <QString>

namespace vt::qtview {

class PanelWidget : public QFrame {
    Q_OBJECT
public:
    explicit PanelWidget(QWidget* parent);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    // Horizontal placement of the caption; it is always centred vertically.
    void setCaptionAlignment(Qt::Alignment alignment);
    Qt::Alignment captionAlignment() const { return alignment_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
};

}  // namespace vt::qtview
