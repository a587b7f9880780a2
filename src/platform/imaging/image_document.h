#pragma once

#include "platform/base/path.h"
#include "platform/imaging/image_page.h"
#include "platform/report/printout.h"

// Page images: TIFF and PDF of any number of pages, and the single pictures that Qt reads.
// Pages count from 1. Every failure throws.
namespace tw {

inline const QString imaging_component = "SpicerDocument.DocCtrl.1";
inline const QString pdf_converter_component = "docCreator.docCreatorClass";

/// Registers this layer under the class names of the four imaging controls and the PDF converter.
void register_imaging_components();

/// The codes by which callers ask for a file format.
namespace image_format {
/// That of the target's extension.
constexpr int by_extension = 0;
constexpr int tiff_page = 12;
constexpr int raw_tiff = 32;
constexpr int pdf_page = 80;
constexpr int pdf_pages = 619;
constexpr int tiff_pages = 624;
} // namespace image_format

enum class Tones { colour, black_and_white, dithered };

class ImageDocument {
public:
    /// Holds no document.
    ImageDocument() = default;
    /// It keeps its own copy of the content, so the file may be replaced while it is open.
    static ImageDocument open(const Path& file);

    const Path& source_file() const { return source_; }
    int page_count() const { return static_cast<int>(pages_.size()); }
    const ImagePage& page(int number) const;
    /// On white, at that size.
    QImage image(int number, const QSize& size) const;
    /// A document of those pages alone.
    ImageDocument pages(int first, int last) const;

    /// Gives a page that resolution and those tones at its size in inches. A resolution of 0 stays as it is.
    void rasterize(int number, QSizeF resolution, Tones tones);
    /// A quarter turn to the right.
    void rotate(int number);
    /// Multiplies a page's pixels both ways, at its resolution.
    void resize(int number, double factor);
    void append(const ImageDocument& other);

    /// Replaces the file in one step. A format of one page refuses a document of several.
    void save(const Path& file, int format) const;
    /// Each page scaled to fit Letter paper, and turned where it then comes out larger.
    Printout printout() const;

private:
    ImagePage& page_to_change(int number);
    QByteArray to_pdf() const;

    Path source_;
    std::vector<ImagePage> pages_;
};

} // namespace tw
