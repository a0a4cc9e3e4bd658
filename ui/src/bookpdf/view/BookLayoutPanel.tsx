// The book's layout: trim, font, type size, line spacing, chapter headings,
// the side chapter one starts on and bleed, kept in the docView settings.

import { BOOK_PTS, WRITING_FONT_GROUPS, WRITING_FONTS } from "../../settings";
import { useAppSettings } from "../../settings/hooks";
import { LINE_SPACINGS, TRIM_IDS, TRIMS, type TrimId } from "../typeset";
import { setDocView } from "./docViewChoice";
import { LayoutRow } from "./LayoutRow";

/** A value and its setter, for the rows the caller owns. */
export interface Owned<T> {
  value: T;
  onChange(value: T): void;
}

/** What the panel shows besides the settings it writes itself. */
export interface BookLayoutPanelProps {
  headings?: Owned<"number" | "name" | "both">;
  bleed?: Owned<boolean>;
}

/** A font's label: its entry among the writing fonts, else the first name of its stack. */
export function fontLabel(stack: string): string {
  const known = WRITING_FONTS.find((f) => f.value === stack);
  if (known) return known.label;
  const first =
    stack
      .split(",")[0]
      ?.trim()
      .replace(/^["']|["']$/g, "") ?? "";
  return first || stack;
}

const TRIM_GROUPS = ["Popular", "Large", "International"] as const;

/** The book layout panel. */
export function BookLayoutPanel({ headings, bleed }: BookLayoutPanelProps) {
  const settings = useAppSettings();
  const d = settings.docView;
  const writingFont = settings.writing.bodyFont;
  return (
    <div className="qm-layout-panel">
      <LayoutRow label="Page size">
        <select aria-label="Page size" value={d.pageTrim} onChange={(e) => setDocView("pageTrim", e.target.value as TrimId)}>
          {TRIM_GROUPS.map((g) => (
            <optgroup key={g} label={g}>
              {TRIM_IDS.filter((id) => TRIMS[id].group === g).map((id) => (
                <option key={id} value={id}>
                  {TRIMS[id].label}
                </option>
              ))}
            </optgroup>
          ))}
        </select>
      </LayoutRow>
      <LayoutRow label="Font">
        <select
          aria-label="Font"
          value={d.bookFont ?? ""}
          onChange={(e) => setDocView("bookFont", e.target.value === "" ? null : e.target.value)}
        >
          <option value="">{`Beat Writer font (${fontLabel(writingFont)})`}</option>
          {d.bookFont !== null && !WRITING_FONTS.some((f) => f.value === d.bookFont) ? (
            <option value={d.bookFont}>{fontLabel(d.bookFont)}</option>
          ) : null}
          {WRITING_FONT_GROUPS.map((g) => (
            <optgroup key={g} label={g}>
              {WRITING_FONTS.filter((f) => f.group === g).map((f) => (
                <option key={f.value} value={f.value}>
                  {f.label}
                </option>
              ))}
            </optgroup>
          ))}
        </select>
      </LayoutRow>
      <LayoutRow label="Type size">
        <select
          aria-label="Type size"
          value={String(d.bookPt)}
          onChange={(e) => setDocView("bookPt", Number(e.target.value) as typeof d.bookPt)}
        >
          {BOOK_PTS.map((pt) => (
            <option key={pt} value={String(pt)}>
              {pt} pt
            </option>
          ))}
        </select>
      </LayoutRow>
      <LayoutRow label="Line spacing">
        <Segments
          label="Line spacing"
          value={d.bookLeading}
          options={(Object.keys(LINE_SPACINGS) as (keyof typeof LINE_SPACINGS)[]).map((id) => [id, LINE_SPACINGS[id].label])}
          onChange={(v) => setDocView("bookLeading", v)}
        />
      </LayoutRow>
      {headings ? (
        <LayoutRow label="Chapter headings">
          <Segments
            label="Chapter headings"
            value={headings.value}
            options={[
              ["number", "Chapter One"],
              ["name", "Name"],
              ["both", "Both"],
            ]}
            onChange={headings.onChange}
          />
        </LayoutRow>
      ) : null}
      <LayoutRow label="First chapter starts on" note="Every later chapter starts on the next page.">
        <Segments
          label="First chapter starts on"
          value={d.chapterStart}
          options={[
            ["right", "Right-hand page"],
            ["left", "Left-hand page"],
          ]}
          onChange={(v) => setDocView("chapterStart", v)}
        />
      </LayoutRow>
      {bleed ? (
        <LayoutRow label="Bleed" note="Only for pictures or colour that run to the edge of the page. A book of text needs none.">
          <Segments
            label="Bleed"
            value={bleed.value ? "on" : "off"}
            options={[
              ["off", "Off"],
              ["on", "On"],
            ]}
            onChange={(v) => bleed.onChange(v === "on")}
          />
        </LayoutRow>
      ) : null}
    </div>
  );
}

/** A row of buttons of which one is chosen; choosing the chosen one writes nothing. */
export function Segments<T extends string>({
  label,
  value,
  options,
  onChange,
}: {
  label: string;
  value: T;
  options: readonly (readonly [T, string])[];
  onChange(v: T): void;
}) {
  return (
    <span className="qm-layout-segments" role="radiogroup" aria-label={label}>
      {options.map(([id, text]) => (
        <button key={id} type="button" role="radio" aria-checked={value === id} onClick={() => value !== id && onChange(id)}>
          {text}
        </button>
      ))}
    </span>
  );
}
