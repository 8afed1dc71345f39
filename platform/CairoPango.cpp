// Cairo and Pango, opened when a PDF is first drawn rather than when the
// program starts (lazy/LazyLibrary.h): with GObject and what they load in
// turn (sixteen libraries), linking them cost every start some 11 million
// instructions, for a main window that draws no PDF. The functions
// PdfPages.cpp calls, each forwarded to the library's own; one not forwarded
// here does not link, so add it here. Where a library cannot be opened its
// functions make nothing (a null surface, context or layout, which PdfPages
// takes for a failed PDF) and do nothing.
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include "lazy/LazyLibrary.h"

namespace {

// Each wrapper below looks up its function in one of these four libraries. The library given must
// be the one that actually exports the symbol; a lookup that yields nothing leaves that wrapper on
// its fallback, as if its library were absent.
lazy::Library kCairo(TAROVEL_CAIRO_SONAME);
lazy::Library kPango(TAROVEL_PANGO_SONAME);
lazy::Library kPangoCairo(TAROVEL_PANGOCAIRO_SONAME);
lazy::Library kGObject(TAROVEL_GOBJECT_SONAME);

// A rectangle asked for of a library that is not there: empty.
void Empty(PangoRectangle* rectangle) {
  // Both position and size are zeroed, so a caller measuring text gets a 0×0 box at the origin
  // instead of whatever the rectangle held before. A null pointer is passed over, because Pango
  // callers pass null for any extents they do not want.
  if (rectangle) *rectangle = {};
}

}  // namespace

// The library's function of the name being defined, found once.
#define TAROVEL_REAL(library, name) static const auto real = library.Function<decltype(&name)>(#name)

// Defining the function under Cairo's own name and signature means PdfPages' call links to this
// definition. The static `real` is set up once, on the first call (C++ makes that initialisation
// thread-safe), so each later call costs only a null test.
cairo_surface_t* cairo_pdf_surface_create_for_stream(
    cairo_write_func_t write, void* closure, double width, double height) {
  TAROVEL_REAL(kCairo, cairo_pdf_surface_create_for_stream);
  return real ? real(write, closure, width, height) : nullptr;
}

void cairo_pdf_surface_set_metadata(cairo_surface_t* surface, cairo_pdf_metadata_t metadata, const char* utf8) {
  TAROVEL_REAL(kCairo, cairo_pdf_surface_set_metadata);
  if (real) real(surface, metadata, utf8);
}

cairo_t* cairo_create(cairo_surface_t* target) {
  TAROVEL_REAL(kCairo, cairo_create);
  return real ? real(target) : nullptr;
}

void cairo_destroy(cairo_t* cairo) {
  TAROVEL_REAL(kCairo, cairo_destroy);
  if (real) real(cairo);
}

// When Cairo is absent this reports CAIRO_STATUS_NULL_POINTER rather than success. A caller that
// checks status after cairo_create therefore treats a missing library as an error, not as a good
// context.
cairo_status_t cairo_status(cairo_t* cairo) {
  TAROVEL_REAL(kCairo, cairo_status);
  return real ? real(cairo) : CAIRO_STATUS_NULL_POINTER;
}

// When Cairo is absent, no surface was ever created, so doing nothing here releases nothing that
// exists.
void cairo_surface_destroy(cairo_surface_t* surface) {
  TAROVEL_REAL(kCairo, cairo_surface_destroy);
  if (real) real(surface);
}

void cairo_surface_finish(cairo_surface_t* surface) {
  TAROVEL_REAL(kCairo, cairo_surface_finish);
  if (real) real(surface);
}

// Like cairo_status, this falls back to a failure status so that a check on a surface from an
// absent Cairo cannot pass.
cairo_status_t cairo_surface_status(cairo_surface_t* surface) {
  TAROVEL_REAL(kCairo, cairo_surface_status);
  return real ? real(surface) : CAIRO_STATUS_NULL_POINTER;
}

// Cairo draws into the caller's buffer rather than its own; when Cairo is absent the buffer is
// left untouched and the result is null.
cairo_surface_t* cairo_image_surface_create_for_data(
    unsigned char* data, cairo_format_t format, int width, int height, int stride) {
  TAROVEL_REAL(kCairo, cairo_image_surface_create_for_data);
  return real ? real(data, format, width, height, stride) : nullptr;
}

// When Cairo is absent this yields null, and cairo_pattern_set_filter, which is then also absent,
// never touches that null.
cairo_pattern_t* cairo_get_source(cairo_t* cairo) {
  TAROVEL_REAL(kCairo, cairo_get_source);
  return real ? real(cairo) : nullptr;
}

void cairo_pattern_set_filter(cairo_pattern_t* pattern, cairo_filter_t filter) {
  TAROVEL_REAL(kCairo, cairo_pattern_set_filter);
  if (real) real(pattern, filter);
}

void cairo_set_source_rgb(cairo_t* cairo, double red, double green, double blue) {
  TAROVEL_REAL(kCairo, cairo_set_source_rgb);
  if (real) real(cairo, red, green, blue);
}

void cairo_set_source_surface(cairo_t* cairo, cairo_surface_t* surface, double x, double y) {
  TAROVEL_REAL(kCairo, cairo_set_source_surface);
  if (real) real(cairo, surface, x, y);
}

// cairo_save and cairo_restore fall back together, since both come from kCairo. A
// save/translate/scale/paint/restore sequence therefore simply draws nothing instead of leaving
// the state unbalanced.
void cairo_save(cairo_t* cairo) {
  TAROVEL_REAL(kCairo, cairo_save);
  if (real) real(cairo);
}

void cairo_restore(cairo_t* cairo) {
  TAROVEL_REAL(kCairo, cairo_restore);
  if (real) real(cairo);
}

void cairo_translate(cairo_t* cairo, double x, double y) {
  TAROVEL_REAL(kCairo, cairo_translate);
  if (real) real(cairo, x, y);
}

void cairo_scale(cairo_t* cairo, double x, double y) {
  TAROVEL_REAL(kCairo, cairo_scale);
  if (real) real(cairo, x, y);
}

void cairo_move_to(cairo_t* cairo, double x, double y) {
  TAROVEL_REAL(kCairo, cairo_move_to);
  if (real) real(cairo, x, y);
}

void cairo_paint(cairo_t* cairo) {
  TAROVEL_REAL(kCairo, cairo_paint);
  if (real) real(cairo);
}

void cairo_show_page(cairo_t* cairo) {
  TAROVEL_REAL(kCairo, cairo_show_page);
  if (real) real(cairo);
}

// Tag begin and end come as a pair from the same library, so when one is missing both are, and no
// tag is left open.
void cairo_tag_begin(cairo_t* cairo, const char* name, const char* attributes) {
  TAROVEL_REAL(kCairo, cairo_tag_begin);
  if (real) real(cairo, name, attributes);
}

void cairo_tag_end(cairo_t* cairo, const char* name) {
  TAROVEL_REAL(kCairo, cairo_tag_end);
  if (real) real(cairo, name);
}

// This comes from the separate pangocairo library, so this context can be null even while Cairo
// itself opened. Every Pango call below then receives that null context, or a null object made
// from it.
PangoContext* pango_cairo_create_context(cairo_t* cairo) {
  TAROVEL_REAL(kPangoCairo, pango_cairo_create_context);
  return real ? real(cairo) : nullptr;
}

void pango_cairo_context_set_resolution(PangoContext* context, double dpi) {
  TAROVEL_REAL(kPangoCairo, pango_cairo_context_set_resolution);
  if (real) real(context, dpi);
}

void pango_cairo_show_layout(cairo_t* cairo, PangoLayout* layout) {
  TAROVEL_REAL(kPangoCairo, pango_cairo_show_layout);
  if (real) real(cairo, layout);
}

void pango_cairo_show_layout_line(cairo_t* cairo, PangoLayoutLine* line) {
  TAROVEL_REAL(kPangoCairo, pango_cairo_show_layout_line);
  if (real) real(cairo, line);
}

// A null description from an absent Pango flows into the set_* calls and
// pango_font_description_free, which do nothing in that case.
PangoFontDescription* pango_font_description_new(void) {
  TAROVEL_REAL(kPango, pango_font_description_new);
  return real ? real() : nullptr;
}

void pango_font_description_free(PangoFontDescription* description) {
  TAROVEL_REAL(kPango, pango_font_description_free);
  if (real) real(description);
}

void pango_font_description_set_family(PangoFontDescription* description, const char* family) {
  TAROVEL_REAL(kPango, pango_font_description_set_family);
  if (real) real(description, family);
}

// In Pango the size is given in Pango units, PANGO_SCALE (1024) per point, so 10 pt is passed as
// 10240.
void pango_font_description_set_size(PangoFontDescription* description, gint size) {
  TAROVEL_REAL(kPango, pango_font_description_set_size);
  if (real) real(description, size);
}

void pango_font_description_set_weight(PangoFontDescription* description, PangoWeight weight) {
  TAROVEL_REAL(kPango, pango_font_description_set_weight);
  if (real) real(description, weight);
}

PangoAttrList* pango_attr_list_new(void) {
  TAROVEL_REAL(kPango, pango_attr_list_new);
  return real ? real() : nullptr;
}

void pango_attr_list_unref(PangoAttrList* list) {
  TAROVEL_REAL(kPango, pango_attr_list_unref);
  if (real) real(list);
}

void pango_attr_list_insert(PangoAttrList* list, PangoAttribute* attribute) {
  TAROVEL_REAL(kPango, pango_attr_list_insert);
  if (real) real(list, attribute);
}

void pango_attr_list_change(PangoAttrList* list, PangoAttribute* attribute) {
  TAROVEL_REAL(kPango, pango_attr_list_change);
  if (real) real(list, attribute);
}

// Each channel runs from 0 to 65535, not 0 to 255, so full red is (65535, 0, 0).
PangoAttribute* pango_attr_foreground_new(guint16 red, guint16 green, guint16 blue) {
  TAROVEL_REAL(kPango, pango_attr_foreground_new);
  return real ? real(red, green, blue) : nullptr;
}

PangoAttribute* pango_attr_weight_new(PangoWeight weight) {
  TAROVEL_REAL(kPango, pango_attr_weight_new);
  return real ? real(weight) : nullptr;
}

PangoAttribute* pango_attr_underline_new(PangoUnderline underline) {
  TAROVEL_REAL(kPango, pango_attr_underline_new);
  return real ? real(underline) : nullptr;
}

// If pango_cairo_create_context returned null, this receives that null context, and when Pango is
// absent it returns null itself. Either way a null layout reaches every layout call below.
PangoLayout* pango_layout_new(PangoContext* context) {
  TAROVEL_REAL(kPango, pango_layout_new);
  return real ? real(context) : nullptr;
}

// In Pango, a length of -1 means the text runs to its terminating NUL.
void pango_layout_set_text(PangoLayout* layout, const char* text, int length) {
  TAROVEL_REAL(kPango, pango_layout_set_text);
  if (real) real(layout, text, length);
}

void pango_layout_set_attributes(PangoLayout* layout, PangoAttrList* attributes) {
  TAROVEL_REAL(kPango, pango_layout_set_attributes);
  if (real) real(layout, attributes);
}

void pango_layout_set_font_description(PangoLayout* layout, const PangoFontDescription* description) {
  TAROVEL_REAL(kPango, pango_layout_set_font_description);
  if (real) real(layout, description);
}

// In Pango the width is given in Pango units, and -1 means no width, so the text is not wrapped.
void pango_layout_set_width(PangoLayout* layout, int width) {
  TAROVEL_REAL(kPango, pango_layout_set_width);
  if (real) real(layout, width);
}

void pango_layout_set_wrap(PangoLayout* layout, PangoWrapMode wrap) {
  TAROVEL_REAL(kPango, pango_layout_set_wrap);
  if (real) real(layout, wrap);
}

void pango_layout_set_alignment(PangoLayout* layout, PangoAlignment alignment) {
  TAROVEL_REAL(kPango, pango_layout_set_alignment);
  if (real) real(layout, alignment);
}

// `return real(...)` returns a void expression, which C++ allows, and skips the fallback below.
// When Pango is absent, both boxes are zeroed, so a layout measures 0 wide and 0 high and anything
// positioned from it stays at its origin.
void pango_layout_get_extents(PangoLayout* layout, PangoRectangle* ink, PangoRectangle* logical) {
  TAROVEL_REAL(kPango, pango_layout_get_extents);
  if (real) return real(layout, ink, logical);
  Empty(ink);
  Empty(logical);
}

// A baseline of 0 places text at the layout's top, matching the zeroed extents.
int pango_layout_get_baseline(PangoLayout* layout) {
  TAROVEL_REAL(kPango, pango_layout_get_baseline);
  return real ? real(layout) : 0;
}

// The fallback writes 0 so that a caller never reads an uninitialised x when Pango is absent.
void pango_layout_line_index_to_x(PangoLayoutLine* line, int index, gboolean trailing, int* x) {
  TAROVEL_REAL(kPango, pango_layout_line_index_to_x);
  if (real) return real(line, index, trailing, x);
  if (x) *x = 0;
}

PangoLayoutIter* pango_layout_get_iter(PangoLayout* layout) {
  TAROVEL_REAL(kPango, pango_layout_get_iter);
  return real ? real(layout) : nullptr;
}

void pango_layout_iter_free(PangoLayoutIter* iter) {
  TAROVEL_REAL(kPango, pango_layout_iter_free);
  if (real) real(iter);
}

// Returning FALSE ends a `while (next_line)` loop at once. A do/while loop over the lines still
// runs its body once, with a null iterator.
gboolean pango_layout_iter_next_line(PangoLayoutIter* iter) {
  TAROVEL_REAL(kPango, pango_layout_iter_next_line);
  return real ? real(iter) : FALSE;
}

int pango_layout_iter_get_baseline(PangoLayoutIter* iter) {
  TAROVEL_REAL(kPango, pango_layout_iter_get_baseline);
  return real ? real(iter) : 0;
}

// The fallback matches pango_layout_get_extents: both line boxes are zeroed, and null pointers are
// skipped.
void pango_layout_iter_get_line_extents(PangoLayoutIter* iter, PangoRectangle* ink, PangoRectangle* logical) {
  TAROVEL_REAL(kPango, pango_layout_iter_get_line_extents);
  if (real) return real(iter, ink, logical);
  Empty(ink);
  Empty(logical);
}

PangoLayoutLine* pango_layout_iter_get_line_readonly(PangoLayoutIter* iter) {
  TAROVEL_REAL(kPango, pango_layout_iter_get_line_readonly);
  return real ? real(iter) : nullptr;
}

// This comes from GObject, the fourth library. The Pango contexts and layouts made above are
// released through it.
void g_object_unref(gpointer object) {
  TAROVEL_REAL(kGObject, g_object_unref);
  if (real) real(object);
}
