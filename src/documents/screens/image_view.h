#pragma once

#include "platform/imaging/image_document.h"

#include <QWidget>

namespace tw {

/// Shows one page of a document, as large as it fits. Page Up, Page Down and the wheel turn the pages.
class ImageView final : public QWidget {
public:
    explicit ImageView(QWidget* parent = nullptr);

    /// Starts on the first page. Throws when that is damaged; an empty document shows nothing.
    void show_document(ImageDocument document);
    const ImageDocument& document() const { return document_; }
    int active_page() const { return page_; }
    void set_quarter_turns(int turns);

private:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void turn_page(int step);

    ImageDocument document_;
    int page_ = 1;
    int quarter_turns_ = 0;
    /// The active page as last painted.
    QImage shown_;
};

} // namespace tw
