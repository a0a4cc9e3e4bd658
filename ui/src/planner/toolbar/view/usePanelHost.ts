import { useCallback, useMemo, useRef, useState } from "react";
import { type SidePanel } from "../../../settings";
import { useMinWindowWidth } from "../../../settings/hooks";
import { sidePanelOf, toggleSidePanel, type OpenPanels, type PanelId } from "../model/toolbarLayout";

/** The page's open panels and how the toolbar changes them. */
export interface PanelHostState {
  open: OpenPanels;
  /** Opens a closed tool and closes an open one; the matrix canvas switches view first when it shows the other. */
  toggle(id: PanelId): void;
  /** Opens a tool (a side panel by the side-panel rule); nothing when it is open. */
  openPanel(id: PanelId): void;
  close(id: PanelId): void;
  /** Closes every side panel, tool and the Templates panel at once. */
  closeAll(): void;
  setTemplatePicker(open: boolean): void;
}

/** Keeps the open panels of the planner page, and the window's minimum width in step with the number of side panels. */
export function usePanelHost(sendMinWidth?: (width: number) => void): PanelHostState {
  const [side, setSide] = useState<SidePanel[]>([]);
  const [cmmView, setCmmView] = useState<"matrix" | "map">("matrix");
  const [tools, setTools] = useState<ReadonlySet<PanelId>>(new Set());
  const [templatePicker, setTemplatePicker] = useState(false);
  // What the last change left, so several changes in one event (close all, then open one) each see the one before.
  const latest = useRef({ side, cmmView });
  latest.current = { side, cmmView };

  useMinWindowWidth(side.length, sendMinWidth);

  const open = useMemo<OpenPanels>(() => ({ side, cmmView, tools, templatePicker }), [side, cmmView, tools, templatePicker]);

  const setOpen = useCallback((id: PanelId, want: boolean | "toggle") => {
    if (id === "templates") {
      setTemplatePicker((v) => (want === "toggle" ? !v : want));
      return;
    }
    const panel = sidePanelOf(id);
    if (panel === null) {
      setTools((t) => {
        const on = want === "toggle" ? !t.has(id) : want;
        if (on === t.has(id)) return t;
        const next = new Set(t);
        if (on) next.add(id);
        else next.delete(id);
        return next;
      });
      return;
    }
    const now = latest.current;
    if (panel === "cmm") {
      const view = id === "charMap" ? "map" : "matrix";
      const canvasOpen = now.side.includes("cmm");
      latest.current = { ...now, cmmView: view };
      setCmmView(view);
      if (canvasOpen && now.cmmView !== view && want !== false) return;
    }
    const isOpen = now.side.includes(panel);
    const on = want === "toggle" ? !isOpen : want;
    if (on === isOpen) return;
    const next = on ? toggleSidePanel(now.side, panel) : now.side.filter((p) => p !== panel);
    latest.current = { ...latest.current, side: next };
    setSide(next);
  }, []);

  return {
    open,
    toggle: useCallback((id: PanelId) => setOpen(id, "toggle"), [setOpen]),
    openPanel: useCallback((id: PanelId) => setOpen(id, true), [setOpen]),
    close: useCallback((id: PanelId) => setOpen(id, false), [setOpen]),
    closeAll: useCallback(() => {
      latest.current = { ...latest.current, side: [] };
      setSide([]);
      setTools(new Set());
      setTemplatePicker(false);
    }, []),
    setTemplatePicker,
  };
}
