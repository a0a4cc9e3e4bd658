// The Story Bible dialog: every offered section at once or a chosen few,
// limited to some characters and places when the writer picks them, written
// as a printable page or a ZIP of Markdown files.

import { useMemo, useState } from "react";
import { Modal } from "../../../kit/Modal";
import { offeredSections, selectAllOptions, type BibleData, type BibleOptions, type BibleSectionId } from "../../../exchange";
import type { BibleFormat } from "..";
import { ChoiceSwitch } from "./ChoiceSwitch";
import "./exports.css";

export interface StoryBibleDialogProps {
  data: BibleData;
  /** Each character's colour, for the chips. */
  charColors(name: string): string;
  onGenerate(options: BibleOptions, format: BibleFormat): Promise<void>;
  onClose(): void;
}

const GROUPS: readonly { title: string; ids: readonly BibleSectionId[] }[] = [
  { title: "Story", ids: ["overview", "chapters", "scenes"] },
  { title: "Cast & World", ids: ["characters", "locations", "objects"] },
  { title: "Story Craft", ids: ["story-questions", "plants-payoffs", "knowledge", "relationships", "notes"] },
];

const FORMATS: readonly { id: BibleFormat; label: string; hint: string }[] = [
  { id: "pdf", label: " PDF", hint: "Opens the print dialog. Choose Save as PDF." },
  { id: "markdown", label: " Markdown", hint: "Downloads as .zip with one file per section" },
];

const plural = (n: number, one: string, many: string): string => `${n} ${n === 1 ? one : many}`;

function toggled<T>(list: readonly T[], item: T): T[] {
  return list.includes(item) ? list.filter((x) => x !== item) : [...list, item];
}

function Chips(props: {
  label: string;
  names: readonly string[];
  chosen: readonly string[];
  colour?: (name: string) => string;
  emptyNote: string;
  onChange(next: string[]): void;
}) {
  const { label, names, chosen, colour, emptyNote, onChange } = props;
  return (
    <div className="qm-bible-chips">
      <div className="qm-bible-chips-head">
        <span>
          {label} ({chosen.length} selected)
        </span>
        <button type="button" className="qm-bible-link" onClick={() => onChange([])} disabled={chosen.length === 0}>
          Clear
        </button>
      </div>
      <div className="qm-bible-chip-row">
        {names.map((n) => (
          <button
            key={n}
            type="button"
            aria-pressed={chosen.includes(n)}
            className={`qm-bible-chip${chosen.includes(n) ? " is-on" : ""}`}
            style={colour ? { borderColor: colour(n), ...(chosen.includes(n) ? { background: colour(n) } : {}) } : undefined}
            onClick={() => onChange(toggled(chosen, n))}
          >
            {n}
          </button>
        ))}
      </div>
      {chosen.length === 0 && <p className="qm-bible-hint">{emptyNote}</p>}
    </div>
  );
}

export function StoryBibleDialog({ data, charColors, onGenerate, onClose }: StoryBibleDialogProps) {
  const offered = useMemo(() => offeredSections(data), [data]);
  const [custom, setCustom] = useState(false);
  const [sections, setSections] = useState<BibleSectionId[]>([]);
  const [chars, setChars] = useState<string[]>([]);
  const [places, setPlaces] = useState<string[]>([]);
  const [format, setFormat] = useState<BibleFormat>("pdf");
  const [busy, setBusy] = useState(false);

  const switchTo = (toCustom: boolean) => {
    setCustom(toCustom);
    setSections([]);
    setChars([]);
    setPlaces([]);
  };
  const count = custom ? sections.length : offered.length;
  const options: BibleOptions = custom
    ? {
        sections: offered.filter((s) => sections.includes(s.id)).map((s) => s.id),
        characters: chars.length > 0 ? chars : null,
        locations: places.length > 0 ? places : null,
      }
    : selectAllOptions(data);

  const generate = async () => {
    setBusy(true);
    try {
      await onGenerate(options, format);
    } finally {
      setBusy(false);
      onClose();
    }
  };

  const summary = [
    `All ${plural(offered.length, "section", "sections")}`,
    data.allChars.length > 0 ? `all ${plural(data.allChars.length, "character", "characters")}` : "",
    data.allLocations.length > 0 ? `all ${plural(data.allLocations.length, "location", "locations")}` : "",
  ].filter((p) => p !== "");

  return (
    <Modal title="Story Bible" subtitle={data.storyName} onDismiss={onClose} closeButton width={640} className="qm-bible">
      <ChoiceSwitch
        label="Sections"
        choices={[
          [true, "Custom"],
          [false, "Select All"],
        ]}
        value={custom}
        onChange={switchTo}
      />

      {!custom && <p className="qm-bible-summary">{summary.join(" · ")}</p>}
      {custom && (
        <div className="qm-bible-sections">
          {GROUPS.map((g) => {
            const rows = offered.filter((s) => g.ids.includes(s.id));
            if (rows.length === 0) return null;
            return (
              <div key={g.title} className="qm-bible-group">
                <div className="qm-bible-group-title">{g.title}</div>
                {rows.map((s) => (
                  <button
                    key={s.id}
                    type="button"
                    aria-pressed={sections.includes(s.id)}
                    className={`qm-bible-section${sections.includes(s.id) ? " is-on" : ""}`}
                    onClick={() => setSections(toggled(sections, s.id))}
                  >
                    <span className="qm-export-row-title">{s.title}</span>
                    <span className="qm-export-row-desc">{s.blurb}</span>
                  </button>
                ))}
              </div>
            );
          })}
          {sections.length === 0 && <p className="qm-bible-hint">Select the sections to include</p>}
          {sections.includes("characters") && data.allChars.length > 0 && (
            <Chips
              label="Characters"
              names={data.allChars}
              chosen={chars}
              colour={charColors}
              emptyNote="No characters selected, so the character sheets include every character."
              onChange={setChars}
            />
          )}
          {sections.includes("locations") && data.allLocations.length > 0 && (
            <Chips
              label="Locations"
              names={data.allLocations}
              chosen={places}
              emptyNote="No locations selected, so the location profiles include every location."
              onChange={setPlaces}
            />
          )}
        </div>
      )}

      <div className="qm-bible-formats" role="radiogroup" aria-label="Format">
        {FORMATS.map((f) => (
          <label key={f.id} className={`qm-bible-format${format === f.id ? " is-on" : ""}`}>
            <input type="radio" name="qm-bible-format" checked={format === f.id} onChange={() => setFormat(f.id)} />
            <span className="qm-export-row-title">{f.label}</span>
            <span className="qm-export-row-desc">{f.hint}</span>
          </label>
        ))}
      </div>

      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={onClose}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" disabled={count === 0 || busy} onClick={() => void generate()}>
          {busy ? "Generating…" : count > 0 ? `Generate (${count})` : "Generate"}
        </button>
      </div>
    </Modal>
  );
}
