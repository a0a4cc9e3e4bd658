// Writing Settings as the Beat Writer's toolbar offers it: the tool, and the
// dialog while it is open.

import { useState, type ReactNode } from "react";
import type { BeatWriterTool } from "../../view/BeatWriterToolbar";
import { WritingSettingsDialog } from "./WritingSettingsDialog";

/** The page colours whose ground is dark. */
const DARK_SURFACES = new Set(["dark", "warm"]);

/** The toolbar's Writing Settings tool and, while open, its dialog; `surface` is the page colour shown. */
export function useWritingSettingsTool(surface: string): { tool: BeatWriterTool; dialog: ReactNode } {
  const [open, setOpen] = useState(false);
  return {
    tool: {
      id: "settings",
      label: "Aa",
      title: "Writing Settings: type, zoom, punctuation and gaps",
      active: open,
      onToggle: () => setOpen((o) => !o),
    },
    dialog: open ? <WritingSettingsDialog tone={DARK_SURFACES.has(surface) ? "dark" : "light"} onClose={() => setOpen(false)} /> : null,
  };
}
