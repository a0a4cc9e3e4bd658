// One beat's editor in the Manuscript document.

import { memo, useCallback, type KeyboardEvent as ReactKeyboardEvent } from "react";
import { beatKeyOf, type ManuscriptBeat } from "../model/manuscriptBeats";

/** What a beat's editor is given; `attach` hands its element to the view's editors. */
export interface BeatBlockProps {
  beat: ManuscriptBeat;
  editable: boolean;
  className: string;
  attach(id: string, el: HTMLElement | null): void;
  onInput(id: string): void;
  onKeyDown(e: ReactKeyboardEvent<HTMLDivElement>): void;
  onPaste(id: string, e: React.ClipboardEvent<HTMLDivElement>): void;
}

// The block's content belongs to the browser once filled: React renders no children into it.
export const BeatBlock = memo(function BeatBlock(props: BeatBlockProps) {
  const { beat, attach } = props;
  const ref = useCallback((el: HTMLDivElement | null) => attach(beat.id, el), [attach, beat.id]);
  return (
    <div
      ref={ref}
      className={props.className}
      data-beat-key={beatKeyOf(beat.slotIdx, beat.stackIdx)}
      data-beat-id={beat.id}
      contentEditable={props.editable}
      suppressContentEditableWarning
      spellCheck={false}
      onInput={() => props.onInput(beat.id)}
      onKeyDown={props.onKeyDown}
      onPaste={(e) => props.onPaste(beat.id, e)}
    />
  );
});
