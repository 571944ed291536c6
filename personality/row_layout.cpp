/*
 * Adapts a hex image to the shared page code: a record source for decoding, a store callback for
 * committing.
 */
#include "personality/row_layout.h"

#include "personality/page_commit.h"

namespace personality {

void page_decode(DataContext& ctx, const Codec& c, const HexImage& img, int output,
                 const ReportSink& report) {
  // Passing records instead of the image selects the shared overload, so this does not recurse.
  page_decode(ctx, c, img_records(img), output, report);
}

int page_commit(DataContext& ctx, const Codec& c, HexImage& img) {
  return commit_rows(
      ctx, c,
      {[&img](int channel, const ChannelRecord& rec) { img_put_record(img, channel, rec); }, {}});
}

}  // namespace personality
