// "More tools": the tools the toolbar row has no room for, under their
// headings, one click away.

import { useRef, useState } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";
import type { BeatWriterTool } from "../BeatWriterToolbar";
import { TOOL_GROUPS, toolGroup } from "./toolFitting";

/** What the list is given. */
export interface MoreToolsProps {
  tools: readonly BeatWriterTool[];
}

/** The "More tools (N)" button and its list. */
export function MoreTools({ tools }: MoreToolsProps) {
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLSpanElement>(null);
  usePressOutside(box, open, () => setOpen(false));
  if (tools.length === 0) return null;
  return (
    <span className="bw-anchor bw-more-tools" ref={box}>
      <button type="button" className={`bw-tool ${open ? "bw-tool-on" : ""}`} aria-expanded={open} onClick={() => setOpen((o) => !o)}>
        More tools ({tools.length}) <span className="bw-caret">▾</span>
      </button>
      {open ? (
        <div className="bw-menu bw-more-list" role="menu">
          {TOOL_GROUPS.map((group) => {
            const inGroup = tools.filter((t) => toolGroup(t.id) === group);
            if (inGroup.length === 0) return null;
            return (
              <div key={group}>
                <div className="bw-menu-group">{group}</div>
                {inGroup.map((tool) => (
                  <button
                    key={tool.id}
                    type="button"
                    role="menuitem"
                    className={`bw-menu-row bw-more-item ${tool.active ? "bw-more-on" : ""}`}
                    title={tool.title}
                    onClick={() => {
                      setOpen(false);
                      tool.onToggle();
                    }}
                  >
                    {tool.label}
                  </button>
                ))}
              </div>
            );
          })}
        </div>
      ) : null}
    </span>
  );
}
