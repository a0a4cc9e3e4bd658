// The wide view over the whole window: the cast as pills (dragged into a new
// order), filters over every column, and one character's profile in columns.

import { useState } from "react";
import type { ProfileEntry } from "../..";
import { PhotoPreviewStrip } from "../../gallery/view";
import { ENTRY_KINDS, ENTRY_KIND_ORDER, dropSide, movedPill, type EntryKindInfo, type LinkFilter } from "../model";
import { BioFields } from "./BioFields";
import { CharacterHead } from "./CharacterHead";
import { EntryList } from "./EntryList";
import { NotePreviewStrip } from "./NotePreviewStrip";
import type { EntryUi, EntryUiUpdate } from "./entryUi";
import type { EngineData } from "./useEngineData";

export interface WideViewProps {
  data: EngineData;
  selected: string | null;
  onSelect(name: string | null): void;
  ui: EntryUi;
  setUi: EntryUiUpdate;
  onPlanner(): void;
  onClose(): void;
  onRenamed(next: string): void;
  onRemovedEntry(info: EntryKindInfo, name: string, before: ProfileEntry[]): void;
  onAlert(text: string): void;
  /** The button back from the wide view; the planner's own when absent. */
  back?: WideViewBack;
}

export interface WideViewBack {
  label: string;
  title: string;
}

const PLANNER_BACK: WideViewBack = { label: "Planner", title: "Back to the planner, with the Character Engine open" };

function Pills({ data, selected, onSelect }: Pick<WideViewProps, "data" | "selected" | "onSelect">) {
  const [dragging, setDragging] = useState<string | null>(null);
  return (
    <div className="qm-engine-pills" role="listbox" aria-label="Characters">
      {data.cast.map((name) => (
        <button
          key={name}
          type="button"
          role="option"
          aria-selected={selected === name}
          className={`qm-engine-pill${selected === name ? " is-on" : ""}`}
          style={{ borderColor: data.colorOf(name), background: selected === name ? data.colorOf(name) : undefined }}
          draggable
          onClick={() => onSelect(selected === name ? null : name)}
          onDragStart={(e) => {
            setDragging(name);
            e.dataTransfer.setData("text/plain", name);
            e.dataTransfer.effectAllowed = "move";
          }}
          onDragEnd={() => setDragging(null)}
          onDragOver={(e) => {
            if (dragging !== null && dragging !== name) e.preventDefault();
          }}
          onDrop={(e) => {
            e.preventDefault();
            if (dragging === null || dragging === name) return;
            const box = e.currentTarget.getBoundingClientRect();
            const order = movedPill(data.cast, dragging, name, dropSide(e.clientX, box.left, box.width));
            data.edits.setPillOrder(order);
            setDragging(null);
          }}
        >
          {name}
        </button>
      ))}
    </div>
  );
}

export function WideView(props: WideViewProps) {
  const { data, selected, onSelect, ui, setUi, onPlanner, onClose, onRenamed, onRemovedEntry, onAlert } = props;
  const back = props.back ?? PLANNER_BACK;
  const [text, setText] = useState("");
  const [link, setLink] = useState<LinkFilter>("all");
  return (
    <div
      className="qm-engine-wide"
      role="dialog"
      aria-label="Character View"
      onKeyDown={(e) => {
        // Escape that a field or menu inside did not take returns to the planner.
        if (e.key === "Escape" && !e.isPropagationStopped()) onPlanner();
      }}
    >
      <header className="qm-engine-widebar">
        <button type="button" className="qm-button" title={back.title} onClick={onPlanner}>
          {back.label}
        </button>
        <Pills data={data} selected={selected} onSelect={onSelect} />
        <input
          className="qm-engine-input qm-engine-widefilter"
          aria-label="Filter entries"
          placeholder="Filter entries…"
          value={text}
          onChange={(e) => setText(e.target.value)}
        />
        <select
          className="qm-engine-select"
          aria-label="Linked"
          title="Filter all three columns by whether an entry is linked to a scene"
          value={link}
          onChange={(e) => setLink(e.target.value as LinkFilter)}
        >
          <option value="all">all</option>
          <option value="unused">unused</option>
          <option value="used">used</option>
        </select>
        <button type="button" className="qm-engine-x" aria-label="Close Character View" title="Close Character View" onClick={onClose}>
          ✕
        </button>
      </header>
      {selected === null ? (
        <p className="qm-engine-widehint">Select a character above to begin</p>
      ) : (
        <div className={`qm-engine-widecols${data.page ? "" : " is-without-gallery"}`}>
          <div className="qm-engine-widecol qm-engine-profile">
            <CharacterHead data={data} name={selected} onRenamed={onRenamed} onAlert={onAlert} photoTitle="Tap photo to replace" />
            {data.page ? <NotePreviewStrip data={data} name={selected} /> : null}
            <BioFields data={data} name={selected} />
          </div>
          {data.page ? (
            <div className="qm-engine-widecol qm-engine-gallery">
              <PhotoPreviewStrip name={selected} context={data.page} variant="grid" />
            </div>
          ) : null}
          {ENTRY_KIND_ORDER.map((k) => (
            <div key={k} className="qm-engine-widecol">
              <h3>{ENTRY_KINDS[k].title}</h3>
              <EntryList
                data={data}
                info={ENTRY_KINDS[k]}
                name={selected}
                ui={ui}
                setUi={setUi}
                onRemoved={onRemovedEntry}
                filter={{ text, link }}
              />
            </div>
          ))}
        </div>
      )}
    </div>
  );
}
