// Micro-Revision as the Beat Writer offers it: its toolbar tool, and the
// view while it is open, drawn in the editor's type and page colours.

import { useMemo, type ReactNode, type RefObject } from "react";
import type { BeatWriterTool } from "../../view/BeatWriterToolbar";
import { MicroRevision, type MicroRevisionLook } from "./MicroRevision";

const COLOUR_VARS = ["--bw-paper", "--bw-ink", "--bw-muted", "--bw-rule", "--bw-accent", "--bw-chrome"];

function lookOf(editor: HTMLElement): MicroRevisionLook {
  const css = getComputedStyle(editor);
  const colours: Record<string, string> = {};
  for (const name of COLOUR_VARS) {
    const value = css.getPropertyValue(name).trim();
    if (value) colours[name.replace("--bw-", "--mr-")] = value;
  }
  return { fontFamily: css.fontFamily, fontSize: css.fontSize, lineHeight: css.lineHeight, colours };
}

/** What the Beat Writer gives Micro-Revision. */
export interface MicroRevisionHost {
  editor: RefObject<HTMLElement | null>;
  open: boolean;
  /** Opens or closes it (the toolbar, its chord and Escape all come here). */
  toggle(): void;
  /** Tells the Beat Writer its editor changed. */
  onEdited(): void;
}

/** The toolbar's Micro-Revision tool and, while open, its view. */
export function useMicroRevision({ editor, open, toggle, onEdited }: MicroRevisionHost): { tool: BeatWriterTool; view: ReactNode } {
  const el = open ? editor.current : null;
  const look = useMemo(() => (el ? lookOf(el) : null), [el]);
  return {
    tool: { id: "microrev", label: "Micro-Revision", title: "Micro-Revision: read sentence by sentence", active: open, onToggle: toggle },
    view:
      el && look ? (
        <MicroRevision
          editor={el}
          look={look}
          onEdited={onEdited}
          onClose={() => {
            toggle();
            el.focus();
          }}
        />
      ) : null,
  };
}
