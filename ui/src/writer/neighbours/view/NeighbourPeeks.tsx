// The previous and next beats at the sides of the Beat Writer's page. A
// click hands the open beat back as closing does, then opens the other one.

import type { BeatWriterRequest } from "../../model/beatWriterRequest";
import { PEEK_CHARS, peekChip, peekName, peekWords, type BeatPeek, type PeekSide } from "../model";
import "./neighbourPeeks.css";

/** Props of `NeighbourPeeks`. */
export interface NeighbourPeeksProps {
  request: Pick<BeatWriterRequest, "prevPeek" | "nextPeek" | "onNavigatePrev" | "onNavigateNext">;
  /** Commits the open beat as closing does; runs before the other beat opens. */
  beforeLeave(): void;
}

function Peek({ side, peek, onOpen }: { side: PeekSide; peek: BeatPeek; onOpen(): void }) {
  const name = peekName(side, peek);
  const chip = peekChip(peek.status);
  const chars = peek.chars.slice(0, PEEK_CHARS);
  return (
    <button type="button" className={`bw-peek bw-peek-${side}`} aria-label={name} title={name} onClick={onOpen}>
      <span className="bw-peek-side">{side === "prev" ? "‹ Previous" : "Next ›"}</span>
      <span className="bw-peek-label">{peek.label}</span>
      <span className="bw-peek-title">{peek.title.trim() !== "" ? peek.title : "Untitled"}</span>
      {chip ? (
        <span className="bw-peek-chip" style={{ background: chip.color }}>
          {chip.label}
        </span>
      ) : null}
      {chars.length > 0 ? <span className="bw-peek-chars">{chars.join(", ")}</span> : null}
      <span className="bw-peek-words">{peekWords(peek.words)}</span>
    </button>
  );
}

/** The peeks the planner supplies; none without a neighbour or its way to open it. */
export function NeighbourPeeks({ request, beforeLeave }: NeighbourPeeksProps) {
  const open = (go: (() => void) | undefined) => () => {
    if (!go) return;
    beforeLeave();
    go();
  };
  return (
    <>
      {request.prevPeek && request.onNavigatePrev ? (
        <Peek side="prev" peek={request.prevPeek} onOpen={open(request.onNavigatePrev)} />
      ) : null}
      {request.nextPeek && request.onNavigateNext ? (
        <Peek side="next" peek={request.nextPeek} onOpen={open(request.onNavigateNext)} />
      ) : null}
    </>
  );
}
