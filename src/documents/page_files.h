#pragma once

#include "documents/imaging.h"

// A document as one file for each page. The page-file list (code cux) has a row for each, in page order:
// `docnam_cux` names the document and `pagnam_cux` the page's file, which stays until the caller erases it.
namespace tw {

/// A work table, unless a file is named.
Table build_cux_tab(const Path& file = {});

/// Splits into black-and-white work files of that format and extension. A resolution of 0 keeps a page's own.
/// It fails when pages remain after the thousandth.
Completion spicer_document_to_cux_tab(
    const Path& document, Table list, const QSizeF& resolution, int format, const QString& extension);
Completion spicer_objects_to_cux_tab(ImageDocument document, const Path& name, Table list,
    const QSizeF& resolution, int format, const QString& extension);

/// Joins the listed files. Without a format, the target's extension must be "pdf" or "tif".
Completion cux_tab_to_doc_file_via_spicer(
    const Table& list, const Path& target, const QSizeF& resolution, std::optional<int> format = {});

} // namespace tw
