// An earlier draft of the open beat, shown beside it to read: nothing typed
// or pasted here goes anywhere, so the pane does not take typing at all.

import { noteToEditorHtml } from "../../model/noteToEditorHtml";
import { resolveStyle, styleClass, type WritingStyle } from "../../model/writingStyleCss";
import { PaneHead } from "./PaneHead";

export interface DraftPaneProps {
  /** The draft's label, " · " and the beat's title. */
  title: string;
  html: string;
  style: WritingStyle;
  onClose(): void;
}

export function DraftPane({ title, html, style, onClose }: DraftPaneProps) {
  return (
    <>
      <PaneHead badge={<span className="bw-split-label bw-split-readonly">Read only</span>} title={title} onClose={onClose} />
      <div className="bw-page bw-split-page">
        <div
          className={`bw-editor bw-split-editor bw-split-draft ${styleClass(resolveStyle(style))}`}
          aria-label={title}
          aria-readonly="true"
          dangerouslySetInnerHTML={{ __html: noteToEditorHtml(html) }}
        />
      </div>
    </>
  );
}
