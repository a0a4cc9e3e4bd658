// The Beat Writer's "Paragraph and style" menu: paragraph formats, alignment,
// lists and character formats. A press outside it closes it.

import { useEffect, useRef } from "react";
import type { BlockTag } from "./keyCommands";

/** What the format menu is given. */
export interface FormatMenuProps {
  /** The board's name for a chapter ("Chapter", "Scene", …), for the title format. */
  group: string;
  onClose: () => void;
  onBlock: (tag: BlockTag) => void;
  onCommand: (cmd: string, value?: string) => void;
}

/** The menu's rows; choosing one runs it and closes the menu. */
export function FormatMenu({ group, onClose, onBlock, onCommand }: FormatMenuProps) {
  const ref = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const onPress = (e: MouseEvent) => {
      if (ref.current && e.target instanceof Node && !ref.current.contains(e.target)) onClose();
    };
    document.addEventListener("mousedown", onPress, true);
    return () => document.removeEventListener("mousedown", onPress, true);
  }, [onClose]);
  const item = (label: string, hint: string | null, run: () => void) => (
    <button
      type="button"
      className="bw-menu-row"
      onMouseDown={(e) => e.preventDefault()}
      onClick={() => {
        run();
        onClose();
      }}
    >
      <span>{label}</span>
      {hint ? <span className="bw-menu-hint">{hint}</span> : null}
    </button>
  );
  return (
    <div className="bw-menu" ref={ref} role="menu">
      <div className="bw-menu-group">Paragraph</div>
      {item("Normal", "⌘⌥0", () => onBlock("p"))}
      {item("Heading", "⌘⌥1", () => onBlock("h2"))}
      {item("Sub-heading", "⌘⌥2", () => onBlock("h3"))}
      {item(`${group} title`, "⌘⌥3", () => onBlock("h1"))}
      {item("Block quote", null, () => onBlock("blockquote"))}
      {item("Scene break", null, () => onCommand("insertHTML", '<p class="bw-scene-break">#</p><p><br></p>'))}
      <div className="bw-menu-group">Align</div>
      {item("Left", "⌘⇧L", () => onCommand("justifyLeft"))}
      {item("Centre", "⌘⇧E", () => onCommand("justifyCenter"))}
      {item("Right", "⌘⇧R", () => onCommand("justifyRight"))}
      <div className="bw-menu-group">Lists</div>
      {item("Bullet list", null, () => onCommand("insertUnorderedList"))}
      {item("Numbered list", null, () => onCommand("insertOrderedList"))}
      <div className="bw-menu-group">Character</div>
      {item("Strikethrough", null, () => onCommand("strikeThrough"))}
      {item("Superscript", null, () => onCommand("superscript"))}
      {item("Subscript", null, () => onCommand("subscript"))}
    </div>
  );
}
