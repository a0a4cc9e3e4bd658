// The header of a track lane: its title (renamed in place), the collapse
// toggle, its writing style and its removal. Orphan Scenes uses a quieter form.

import { useCallback, useEffect, useRef, useState } from "react";
import { STYLE_BLURB, STYLE_LABEL, WRITING_STYLES, type WritingStyle } from "../../../writer/model";
import { usePressOutside } from "../../../kit/usePressOutside";
import { StyleIcon } from "../cards/StyleIcon";
import "../cards/cardParts.css";
import "../cards/CardPopups.css";
import "./TrackHeader.css";

/** Props of `TrackHeader`. */
export interface TrackHeaderProps {
  /** The title, or null for the board's untitled first track. */
  title: string | null;
  isCollapsed: boolean;
  isActive: boolean;
  isOrphan: boolean;
  hideRemove?: boolean;
  style: WritingStyle;
  styleInherited: boolean;
  cards: number;
  onActivate: () => void;
  onToggle: () => void;
  onTitleChange?: (title: string) => void;
  onRemove?: () => void;
  onStyleChange?: (style: WritingStyle | null) => void;
  tour?: boolean;
}

/** The tooltip of a track's style button. */
export function styleButtonTitle(style: WritingStyle, inherited: boolean): string {
  return `Track writing style: ${STYLE_LABEL[style]}${inherited ? " (from the project)" : ""}. ${STYLE_BLURB[style]}`;
}

/** True when the style button shows its label beside the icon: titles of at most 18 characters. */
export function showsStyleLabel(title: string): boolean {
  return title.length <= 18;
}

function StyleMenu({
  style,
  inherited,
  title,
  onChange,
}: {
  style: WritingStyle;
  inherited: boolean;
  title: string;
  onChange: (s: WritingStyle | null) => void;
}) {
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLSpanElement>(null);
  const close = useCallback(() => setOpen(false), []);
  usePressOutside(ref, open, close, { onResize: true });
  return (
    <span className="qm-anchor" ref={ref}>
      <button
        type="button"
        className="qm-track-style"
        title={styleButtonTitle(style, inherited)}
        onClick={(e) => {
          e.stopPropagation();
          setOpen((o) => !o);
        }}
      >
        <StyleIcon style={style} />
        {showsStyleLabel(title) ? <span>{STYLE_LABEL[style]}</span> : null}
      </button>
      {open ? (
        <div className="qm-popup qm-style-menu" role="menu" onClick={(e) => e.stopPropagation()}>
          <div className="qm-menu-title">Track writing style</div>
          {WRITING_STYLES.map((s) => (
            <button key={s} type="button" className="qm-menu-row qm-menu-row-two" onClick={() => (onChange(s), close())}>
              <span className="qm-tick">{!inherited && s === style ? "✓" : ""}</span>
              <span>
                <span className="qm-menu-strong">{STYLE_LABEL[s]}</span>
                <span className="qm-menu-hint">{STYLE_BLURB[s]}</span>
              </span>
            </button>
          ))}
          <div className="qm-menu-sep" />
          <button type="button" className="qm-menu-row qm-menu-row-two" onClick={() => (onChange(null), close())}>
            <span className="qm-tick">{inherited ? "✓" : ""}</span>
            <span>
              <span className="qm-menu-strong">Follow the project style</span>
              <span className="qm-menu-hint">Changes with the project whenever the project changes.</span>
            </span>
          </button>
        </div>
      ) : null}
    </span>
  );
}

/** A track's header. */
export function TrackHeader(props: TrackHeaderProps) {
  const { title, isCollapsed, isActive, isOrphan, style, styleInherited, onActivate, onToggle, onTitleChange, onRemove, onStyleChange } =
    props;
  const shown = isOrphan ? "Orphan Scenes" : (title ?? "Track 1");
  const [editing, setEditing] = useState(false);
  const [text, setText] = useState(shown);
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (editing) {
      field.current?.focus();
      field.current?.select();
    }
  }, [editing]);
  const finish = () => {
    if (!editing) return;
    setEditing(false);
    onTitleChange?.(text.trim() === "" ? "New Track" : text.trim());
  };
  return (
    <div
      className={`qm-track-head ${isActive ? "qm-track-active" : ""} ${isOrphan ? "qm-track-orphan" : ""} ${isCollapsed ? "qm-track-collapsed" : ""}`}
      title="Click to select and collapse/expand · double-click title to rename"
      onClick={onToggle}
    >
      <button
        type="button"
        className="qm-chevron"
        aria-label={isCollapsed ? "Expand track" : "Collapse track"}
        title={isCollapsed ? "Expand track" : "Collapse track"}
        onClick={(e) => {
          e.stopPropagation();
          onToggle();
        }}
      >
        <svg width="12" height="12" viewBox="0 0 12 12" aria-hidden="true">
          <path
            d={isCollapsed ? "M4 2.5 7.5 6 4 9.5" : "M2.5 4 6 7.5 9.5 4"}
            fill="none"
            stroke="currentColor"
            strokeWidth="1.5"
            strokeLinecap="round"
            strokeLinejoin="round"
          />
        </svg>
      </button>
      {editing ? (
        <input
          ref={field}
          className="qm-track-title-field"
          value={text}
          onClick={(e) => e.stopPropagation()}
          onChange={(e) => setText(e.target.value)}
          onBlur={finish}
          onKeyDown={(e) => {
            if (e.key === "Enter" || e.key === "Escape") {
              e.preventDefault();
              finish();
            }
          }}
        />
      ) : (
        <span
          className="qm-track-title"
          title={isOrphan ? "Orphan Scenes" : undefined}
          data-tour={props.tour ? "track-lane-title" : undefined}
          onClick={(e) => {
            e.stopPropagation();
            onActivate();
          }}
          onDoubleClick={(e) => {
            e.stopPropagation();
            if (isOrphan || !onTitleChange) return;
            setText(title ?? "Track 1");
            setEditing(true);
          }}
        >
          {shown || "New Track"}
        </span>
      )}
      <span className="qm-track-count">{props.cards > 0 ? `${props.cards} ${props.cards === 1 ? "card" : "cards"}` : ""}</span>
      <span className="qm-hover-label">{isCollapsed ? "Expand" : "Collapse"}</span>
      <span className="qm-grow" />
      {!isOrphan && title !== null && onStyleChange ? (
        <StyleMenu style={style} inherited={styleInherited} title={title} onChange={onStyleChange} />
      ) : null}
      {!props.hideRemove && !isOrphan && title !== null && onRemove ? (
        <button
          type="button"
          className="qm-icon-button qm-track-remove"
          title="Remove track"
          aria-label="Remove track"
          onClick={(e) => {
            e.stopPropagation();
            onRemove();
          }}
        >
          ✕
        </button>
      ) : null}
    </div>
  );
}
