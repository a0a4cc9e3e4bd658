// One entry of a list: collapsed, its category, text, date or age and the
// number of linked scenes; expanded (one at a time), its text, category,
// linked scenes, date, a new orphan scene, removal and "Done".

import { useRef, useState } from "react";
import type { ProfileEntry } from "../..";
import { editedText, entryChoice, entryDateBadge, linkCount, linkedTitle, type EntryKindInfo } from "../model";
import { ChoiceSelect } from "./ChoiceSelect";
import { DatePopover } from "./DatePopover";
import { LinkedScenes } from "./LinkedScenes";
import type { EngineData } from "./useEngineData";

export interface CollapsibleEntryProps {
  data: EngineData;
  info: EntryKindInfo;
  name: string;
  entry: ProfileEntry;
  expanded: boolean;
  onExpand(open: boolean): void;
  onChange(entry: ProfileEntry): void;
  onRemove(): void;
}

export function CollapsibleEntry({ data, info, name, entry, expanded, onExpand, onChange, onRemove }: CollapsibleEntryProps) {
  const [text, setText] = useState(String(entry.text ?? ""));
  const [dating, setDating] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const choice = entryChoice(info, entry);
  const badge = entryDateBadge(entry, new Date());
  const links = linkCount(entry);
  const hasDate = badge !== null;
  // Escape abandons the typing; a blur that follows it must not store it after all.
  const abandoned = useRef(false);
  const storeText = () => {
    if (abandoned.current) return;
    const next = editedText(entry, text);
    if (next) onChange(next);
    else setText(String(entry.text ?? ""));
  };
  if (!expanded)
    return (
      <li className="qm-engine-entry" style={{ borderLeftColor: choice?.color }}>
        <button
          type="button"
          className="qm-engine-entrybody"
          onClick={() => {
            setText(String(entry.text ?? ""));
            abandoned.current = false;
            onExpand(true);
          }}
        >
          <span className="qm-engine-entrycat" style={{ color: choice?.color }}>
            {(choice?.label ?? "Other").split("/").map((part, i) => (
              <span key={i}>
                {i > 0 ? <br /> : null}
                {part}
              </span>
            ))}
          </span>
          <span className="qm-engine-entrytext">{String(entry.text ?? "") || "Empty"}</span>
          {badge ? <span className="qm-engine-datebadge">{badge}</span> : null}
          {links > 0 ? (
            <span className="qm-engine-linkcount" title={linkedTitle(links)}>
              {links}
            </span>
          ) : null}
        </button>
      </li>
    );
  return (
    <li className="qm-engine-entry is-open" style={{ borderLeftColor: choice?.color }}>
      <textarea
        className="qm-engine-textarea"
        aria-label="Entry text"
        value={text}
        onChange={(e) => setText(e.target.value)}
        onBlur={storeText}
        onKeyDown={(e) => {
          if (e.key === "Escape") {
            e.stopPropagation();
            abandoned.current = true;
            setText(String(entry.text ?? ""));
            onExpand(false);
          }
        }}
      />
      <label className="qm-engine-field">
        <span className="qm-engine-fieldlabel">Category</span>
        <ChoiceSelect info={info} label="Category" value={choice?.id ?? ""} onChoose={(id) => onChange({ ...entry, [info.field]: id })} />
      </label>
      <LinkedScenes scenes={data.scenes} entry={entry} onChange={onChange} onOpen={(slot, stack) => data.edits.openScene(slot, stack)} />
      <div className="qm-engine-entrytools">
        <span className="qm-engine-anchor">
          <button
            type="button"
            className="qm-engine-chip"
            title={hasDate ? "Change the date or age" : "Add a date, or the age they were"}
            onClick={() => setDating((v) => !v)}
          >
            {badge ?? "Date"}
          </button>
          {dating ? <DatePopover data={data} name={name} entry={entry} onChange={onChange} onClose={() => setDating(false)} /> : null}
        </span>
        {data.edits.orphanSceneFor ? (
          <button
            type="button"
            className="qm-engine-chip"
            title="Generate new orphan scene"
            onClick={() => data.edits.orphanSceneFor?.(info, name, entry)}
          >
            + New Orphan Scene
          </button>
        ) : null}
      </div>
      <div className="qm-engine-entryfoot">
        {confirming ? (
          <>
            <button type="button" className="qm-button qm-engine-dangerbtn" onClick={onRemove}>
              Confirm delete
            </button>
            <button type="button" className="qm-button" onClick={() => setConfirming(false)}>
              Cancel
            </button>
          </>
        ) : (
          <button type="button" className="qm-engine-link qm-engine-danger" onClick={() => setConfirming(true)}>
            Remove
          </button>
        )}
        <button type="button" className="qm-button qm-button-primary" onClick={() => onExpand(false)}>
          Done
        </button>
      </div>
    </li>
  );
}
