#pragma once

#include <webkit2/webkit2.h>

#include "dispatch/staged_texts.h"

namespace qm::app {

// The one store of texts the pages post ahead of their calls (main thread
// only): the asset scheme puts them, the transport takes them.
dispatch::StagedTexts& staged_texts();

// The path a page posts a long text to, followed by its token, or by its
// token, "/", the part's index and "/", the count of parts.
inline constexpr const char* kStagePathPrefix = "/__stage/";

// Answers a page's POST of a long text, or of a part of one, to kStagePathPrefix + name.
void answer_stage_request(WebKitURISchemeRequest* request, const char* name);

}  // namespace qm::app
