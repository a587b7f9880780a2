/*
 * Offers reading and writing of image formats behind the ImageFormats interface. TIFF work is
 * passed on to the tiff functions. A PDF is opened from memory and its pages are listed with their
 * sizes, while the drawing waits until a page's render function is called.
 */
#include "platform/imaging/formats/tiff.h"

#include <QBuffer>
#include <QPdfDocument>

#include <memory>

namespace tw {
namespace {

/// A PDF page has no resolution of its own; this is the one that it is taken to have.
constexpr double pdf_resolution = 200;

// The order of the members matters: the document reads from the buffer and so must be destroyed
// before it.
struct OpenPdf {
    QBuffer content;
    QPdfDocument document{nullptr};
};

class Formats final : public ImageFormats {
    std::vector<ImagePage> read_tiff(const QByteArray& content) const override { return tiff::read(content); }

    bool write_tiff(const QString& file, const std::vector<ImagePage>& pages, bool compressed) const override
    {
        return tiff::write(file, pages, compressed);
    }

    std::vector<ImagePage> read_pdf(const QByteArray& content) const override
    {
        // Shared by the render functions of all pages, so the document lives as long as the last
        // of them.
        const auto pdf = std::make_shared<OpenPdf>();
        pdf->content.setData(content);
        pdf->content.open(QIODevice::ReadOnly);
        pdf->document.load(&pdf->content);

        std::vector<ImagePage> pages;
        for (int page = 0; page < pdf->document.pageCount(); ++page) {
            // Points are 1/72 inch: a page of 612 by 792 points becomes 1700 by 2200 pixels.
            const QSizeF pixels = pdf->document.pagePointSize(page) * pdf_resolution / 72;
            // One page of an unusable size discards the whole document.
            if (pixels.width() < 1 || pixels.height() < 1
                || pixels.width() * pixels.height() > ImagePage::most_pixels)
                return {};
            pages.push_back({pixels.toSize(), {pdf_resolution, pdf_resolution}, 0,
                [pdf, page](const QSize& size) { return pdf->document.render(page, size); }});
        }
        return pages;
    }
};

} // namespace
} // namespace tw

// C linkage keeps the name unmangled, so it can be looked up in a loaded library. The object is
// static and must not be deleted by the caller.
extern "C" const tw::ImageFormats* image_formats()
{
    static const tw::Formats formats;
    return &formats;
}
