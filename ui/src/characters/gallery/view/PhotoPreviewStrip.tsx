import type { PanelContext } from "../../../planner/toolbar";

export interface PhotoPreviewStripProps {
  /** The character whose photos these are. */
  name: string;
  context: PanelContext;
  /** A row under the character in the side panel, or the wide view's grid. */
  variant: "strip" | "grid";
}

/** A character's photos: the reference photos, then the Photo Cards that name them. */
export function PhotoPreviewStrip(_props: PhotoPreviewStripProps) {
  return null;
}
