// The tag popover of an editor: a right-click on selected prose or on a
// marker opens it, and its choices wrap the phrase kept from that moment (or
// unwrap the marker). The editor says which element is the editable one and
// what follows a change (counting, committing).

import { useCallback, useEffect, useRef, useState, type MouseEvent as ReactMouseEvent } from "react";
import { HighlightPainter } from "../../lineedit/view";
import { MARKER_INSTANCE_ATTR, MARKER_LABEL_ATTR, MARKER_TARGET_ATTR, MARKER_TYPE_ATTR } from "../../model";
import { noteArea } from "../../../planner/model";
import { applyMarker, canWrapRange, markerAt, offersTags, removeMarker, type NoteTab, type TagHost } from "../model";
import { TagPopover, type MarkerOrder, type TagMenu } from "./TagPopover";

/** How the popover reaches an editor. */
export interface TagEditorPort {
  /** The editable element that holds `node`, or null when it is not this editor's. */
  rootOf(node: Node): HTMLElement | null;
  /** What the editor and its card can be tagged with; null for nothing. */
  hostOf(root: HTMLElement): TagHost | null;
  /** After a marker was added or removed in `root`. */
  changed(root: HTMLElement): void;
}

interface Open {
  menu: TagMenu;
  root: HTMLElement;
  host: TagHost;
  range?: Range;
  instanceId?: string;
}

const TAB_OF_AREA: Record<string, NoteTab> = { notes: "notes", actions: "tasks", stems: "stems" };

/** The popover's element and the two right-click handlers; each answers true when it opened the popover. */
export function useTagPopover(port: TagEditorPort) {
  const [open, setOpen] = useState<Open | null>(null);
  const openRef = useRef(open);
  openRef.current = open;
  const portRef = useRef(port);
  portRef.current = port;

  // The phrase stays marked while the popover has the focus, so the writer sees what is being tagged.
  const phrase = useRef(new HighlightPainter("qm-tag-phrase", "qm-tag-phrase-repaint"));
  useEffect(() => {
    const painter = phrase.current;
    if (!open?.range || open.menu.kind !== "tag") return;
    painter.set(new Map([[0, [open.range]]]));
    return () => painter.clear();
  }, [open]);

  /** A right-click while prose of this editor is selected. */
  const onSelection = useCallback((e: ReactMouseEvent): boolean => {
    const sel = document.getSelection();
    if (!sel || sel.rangeCount === 0 || sel.isCollapsed) return false;
    const range = sel.getRangeAt(0).cloneRange();
    const root = portRef.current.rootOf(range.startContainer);
    const host = root ? portRef.current.hostOf(root) : null;
    if (!root || !host || !offersTags(host) || range.toString().trim() === "") return false;
    e.preventDefault();
    const wrappable = root.contains(range.endContainer) && canWrapRange(range, root);
    const at = { x: e.clientX, y: e.clientY };
    setOpen({
      menu: wrappable ? { kind: "tag", phrase: range.toString().trim(), ...at } : { kind: "refused", ...at },
      root,
      host,
      range,
    });
    return true;
  }, []);

  /** A right-click on a marker of this editor. */
  const onMarker = useCallback((e: ReactMouseEvent): boolean => {
    const target = e.target instanceof Node ? e.target : null;
    const root = target ? portRef.current.rootOf(target) : null;
    const marker = root ? markerAt(root, target) : null;
    const host = root ? portRef.current.hostOf(root) : null;
    const instanceId = marker?.getAttribute(MARKER_INSTANCE_ATTR);
    if (!root || !marker || !host || !instanceId) return false;
    e.preventDefault();
    setOpen({
      menu: { kind: "untag", label: marker.getAttribute(MARKER_LABEL_ATTR) ?? "", x: e.clientX, y: e.clientY },
      root,
      host,
      instanceId,
    });
    // A note's or a stem's marker also shows its note.
    const type = marker.getAttribute(MARKER_TYPE_ATTR);
    const noteId = marker.getAttribute(MARKER_TARGET_ATTR);
    if ((type === "note" || type === "stem") && noteId && host.openNote) {
      const note = host.notes?.list().find((n) => n.id === noteId);
      host.openNote(noteId, note ? TAB_OF_AREA[noteArea(note)] : type === "stem" ? "stems" : "notes");
    }
    return true;
  }, []);

  const tag = useCallback((make: () => MarkerOrder | null): "done" | "refused" => {
    const current = openRef.current;
    const range = current?.range;
    // The item is made only once the phrase is known to fit in one marker, so none is left without its marker.
    if (!current || !range || !current.root.isConnected || !canWrapRange(range, current.root)) return "refused";
    const order = make();
    if (!order || !applyMarker(range, current.root, order.type, order.target)) return "done";
    current.root.focus();
    const sel = document.getSelection();
    sel?.removeAllRanges();
    sel?.addRange(range);
    portRef.current.changed(current.root);
    return "done";
  }, []);

  const untag = useCallback(() => {
    const current = openRef.current;
    if (current?.instanceId && removeMarker(current.root, current.instanceId)) portRef.current.changed(current.root);
  }, []);

  const close = useCallback(() => {
    const current = openRef.current;
    setOpen(null);
    // Closed from the keyboard, the popover hands the focus back to the prose, with the phrase still selected.
    const active = document.activeElement;
    if (!current?.root.isConnected || (active && active !== document.body && !active.closest(".qm-tag-popover"))) return;
    current.root.focus({ preventScroll: true });
    if (current.range) {
      document.getSelection()?.removeAllRanges();
      document.getSelection()?.addRange(current.range);
    }
  }, []);

  const popover = open ? <TagPopover menu={open.menu} host={open.host} tag={tag} untag={untag} onClose={close} /> : null;
  return { onSelection, onMarker, popover, isOpen: open !== null };
}
