// The help box at the head of every report: what it shows, why it matters
// and how to fill it, open by itself while the report has nothing to show.

import { useEffect, useId, useState } from "react";
import { markupRuns, type ReportHelp } from "../model";

export interface HelpBoxProps {
  help: ReportHelp;
  startsOpen: boolean;
}

/** The report's help toggle and its three blocks. */
export function HelpBox({ help, startsOpen }: HelpBoxProps) {
  const [open, setOpen] = useState(startsOpen);
  const id = useId();
  useEffect(() => setOpen(startsOpen), [startsOpen, help]);
  return (
    <div className={`qm-rp-help${open ? " is-open" : ""}`}>
      <button type="button" className="qm-rp-help-toggle" aria-expanded={open} aria-controls={id} onClick={() => setOpen((o) => !o)}>
        <span aria-hidden="true">{open ? "▾" : "▸"}</span> How this report works, and how to fill it
      </button>
      {open ? (
        <div id={id} className="qm-rp-help-blocks">
          <div>
            <h4>What it shows</h4>
            <p>{help.what}</p>
          </div>
          <div>
            <h4>Why it matters</h4>
            <p>{help.why}</p>
          </div>
          <div>
            <h4>How to populate it</h4>
            <ul>
              {help.populate.map((line, k) => (
                <li key={k}>
                  {markupRuns(line).map((run, j) => (run.bold ? <b key={j}>{run.text}</b> : <span key={j}>{run.text}</span>))}
                </li>
              ))}
            </ul>
          </div>
        </div>
      ) : null}
    </div>
  );
}
