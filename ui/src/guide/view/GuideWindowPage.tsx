// The guide route's page with the application's guide content.

import { GUIDE_CONTENT } from "../content";
import { GuidePage } from "./GuidePage";

/** The page of the "guide" window. */
export function GuideWindowPage() {
  return <GuidePage groups={GUIDE_CONTENT} />;
}
