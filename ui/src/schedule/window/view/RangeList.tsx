// The writer's ranges of days: each with its label, dates, length and hours, and "Remove".

import { shortDate, type Block } from "../../model";
import { removeBlock } from "../../store";
import { rangeText } from "../model/dayCells";
import { stretchLength } from "../model/selection";

export function RangeList({ blocks }: { blocks: readonly Block[] }) {
  return (
    <ul className="qm-sched-ranges">
      {blocks.map((b) => {
        const days = stretchLength(b);
        return (
          <li key={b.id}>
            <b>{b.label || (b.hours === null ? "Days off" : "Set hours")}</b>
            <span className="qm-sched-quiet">
              {`${b.from === b.to ? shortDate(b.from) : `${shortDate(b.from)} – ${shortDate(b.to)}`} · ${days} ${days === 1 ? "day" : "days"} · `}
              {b.hours === null ? "Days off" : rangeText({ ...b, label: "" })}
            </span>
            <button type="button" className="qm-sched-link" onClick={() => removeBlock(b.id)}>
              Remove
            </button>
          </li>
        );
      })}
    </ul>
  );
}
