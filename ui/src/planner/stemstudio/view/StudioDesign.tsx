// The studio's "Card design" panel: size, layout, style, photos, the details
// and brand kit (folded until opened), and the downloads at its foot.

import { useState, type ReactNode } from "react";
import { CARD_PALETTE_VIVID } from "../../../kit/palettes";
import { readPageItem, writePageItem } from "../../../kit/storage";
import type { StickyNote } from "../../model";
import {
  BRAND_STYLES,
  DARK_INK,
  STUDIO_RATIOS,
  STUDIO_SIZES,
  type ShowKey,
  type StemRecord,
  type StudioDesign as Design,
  type StudioSettings,
} from "../../stems";
import { StemStylePicker, type StemStyle } from "../../stems/view";
import type { DownloadStatus } from "./useCardDownloads";

const LAYOUTS = [
  { id: "quote", label: "Quote", hint: "The line, large and fitted to the card." },
  { id: "poster", label: "Poster" },
  { id: "minimal", label: "Minimal", hint: "Smaller words with plenty of space around them." },
  {
    id: "context",
    label: "In context",
    hint: "The line inside its scene, with the writing around it shown faintly. For stems in the manuscript.",
  },
] as const;

const FORMATS = [
  { id: "png", label: "PNG", hint: "The full card, sharp. Best for most posts." },
  { id: "jpeg", label: "JPEG", hint: "The full card, a smaller file." },
  { id: "transparent", label: "Clear PNG", hint: "Just the words, with no background, to lay over your own photos." },
] as const;

const ALIGNS = [
  { id: "left", label: "Left" },
  { id: "center", label: "Centred" },
  { id: "right", label: "Right" },
] as const;

const DETAILS: readonly { key: ShowKey; label: string }[] = [
  { key: "speaker", label: "Character" },
  { key: "chapter", label: "Chapter" },
  { key: "act", label: "Act" },
  { key: "location", label: "Location" },
  { key: "pov", label: "Point of view" },
];

const BRAND_SHOW: readonly { key: ShowKey; label: string }[] = [
  { key: "title", label: "Title" },
  { key: "author", label: "Author" },
  { key: "handle", label: "Handle" },
  { key: "mark", label: "Initials" },
];

const BRAND_STYLE_LABELS: Record<(typeof BRAND_STYLES)[number], string> = {
  line: "Line",
  stack: "Stack",
  corners: "Corners",
  sides: "Sides",
};

const FOLDS_KEY = "qm-stem-studio-folds-v1";

function readFolds(): { details: boolean; brand: boolean } {
  try {
    const v = JSON.parse(readPageItem(FOLDS_KEY) ?? "null") as { details?: unknown; brand?: unknown } | null;
    return { details: v?.details === true, brand: v?.brand === true };
  } catch {
    return { details: false, brand: false };
  }
}

export interface StudioDesignProps {
  settings: StudioSettings;
  update(edit: (s: StudioSettings) => StudioSettings): void;
  stem: StemRecord | null;
  stemNote: StickyNote | null;
  stemNotes: readonly StickyNote[];
  defaultFont: string;
  onStemLook(look: StemStyle): void;
  onReposition(): void;
  onApplyMany(next: readonly StickyNote[]): void;
  batchCount: number;
  status: DownloadStatus;
  onDownload(): void;
  onBatch(): void;
}

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="qm-studio-section">
      <h3>{title}</h3>
      {children}
    </section>
  );
}

function Fold({
  title,
  summary,
  open,
  onToggle,
  children,
}: {
  title: string;
  summary: string;
  open: boolean;
  onToggle(): void;
  children: ReactNode;
}) {
  return (
    <section className="qm-studio-section">
      <button type="button" className="qm-studio-fold" aria-expanded={open} onClick={onToggle}>
        <span>
          {open ? "▾" : "▸"} {title}
        </span>
        {!open ? <span className="qm-studio-foldsum">{summary}</span> : null}
      </button>
      {open ? children : null}
    </section>
  );
}

function Tiles<T extends string>({
  items,
  value,
  onPick,
  label,
}: {
  items: readonly { id: T; label: string; hint?: string }[];
  value: T;
  onPick(v: T): void;
  label: string;
}) {
  return (
    <div className="qm-studio-tiles" role="radiogroup" aria-label={label}>
      {items.map((i) => (
        <button
          key={i.id}
          type="button"
          role="radio"
          aria-checked={value === i.id}
          className={`qm-studio-tile${value === i.id ? " is-on" : ""}`}
          title={i.hint}
          onClick={() => onPick(i.id)}
        >
          {i.label}
        </button>
      ))}
    </div>
  );
}

export function StudioDesign(props: StudioDesignProps) {
  const { settings, update, stem, stemNote, batchCount, status } = props;
  const d = settings.design;
  const [folds, setFolds] = useState(readFolds);
  const fold = (key: "details" | "brand") =>
    setFolds((f) => {
      const next = { ...f, [key]: !f[key] };
      writePageItem(FOLDS_KEY, JSON.stringify(next));
      return next;
    });
  const design = (patch: Partial<Design>) => update((s) => ({ ...s, design: { ...s.design, ...patch } }));
  const show = (key: ShowKey, on: boolean) => design({ show: { ...d.show, [key]: on } });
  const brand = (patch: Partial<StudioSettings["brand"]>) => update((s) => ({ ...s, brand: { ...s.brand, ...patch } }));
  const size = STUDIO_SIZES[d.ratio];
  const detailSummary =
    DETAILS.filter((x) => d.show[x.key])
      .map((x) => x.label)
      .join(", ") || "Nothing shown";
  const brandShown = BRAND_SHOW.filter((x) => d.show[x.key]);
  const canDownload = stem !== null && stem.text.trim() !== "" && status.kind !== "busy";

  return (
    <aside className="qm-studio-design" aria-label="Card design">
      <header className="qm-studio-panelhead">
        <h2>Card design</h2>
        {batchCount > 0 ? <span className="qm-studio-count">{batchCount} selected</span> : null}
      </header>
      <div className="qm-studio-scroll">
        <Section title="Size">
          <Tiles
            label="Size"
            value={d.ratio}
            onPick={(ratio) => design({ ratio })}
            items={STUDIO_RATIOS.map((r) => ({
              id: r,
              label: STUDIO_SIZES[r].label,
              hint: `${STUDIO_SIZES[r].use}. ${STUDIO_SIZES[r].width} x ${STUDIO_SIZES[r].height}`,
            }))}
          />
        </Section>
        <Section title="Layout">
          <Tiles label="Layout" value={d.layout} onPick={(layout) => design({ layout })} items={LAYOUTS} />
          {d.layout === "context" ? (
            <>
              <Tiles
                label="Context style"
                value={d.context.style}
                onPick={(style) => design({ context: { ...d.context, style } })}
                items={[
                  { id: "fade", label: "Fade" },
                  { id: "blackout", label: "Blackout" },
                  { id: "highlight", label: "Highlight" },
                ]}
              />
              {d.context.style !== "fade" ? (
                <label className="qm-studio-field">
                  <span>Lines around it · {d.context.lines}</span>
                  <input
                    type="range"
                    min={0}
                    max={12}
                    value={d.context.lines}
                    onChange={(e) => design({ context: { ...d.context, lines: Number(e.target.value) } })}
                  />
                </label>
              ) : null}
            </>
          ) : null}
        </Section>
        <Section title="Style">
          <Tiles label="Alignment" value={d.align} onPick={(align) => design({ align })} items={ALIGNS} />
          <div className="qm-studio-row">
            {stemNote ? (
              <StemStylePicker
                look={{ color: stemNote.stemColor ?? null, font: stem?.font ?? props.defaultFont }}
                onChange={props.onStemLook}
                stems={props.stemNotes}
                onApplyMany={props.onApplyMany}
              />
            ) : null}
            <button
              type="button"
              className={`qm-studio-toggle${d.quotes ? " is-on" : ""}`}
              aria-pressed={d.quotes}
              onClick={() => design({ quotes: !d.quotes })}
            >
              {d.quotes ? "Quote marks round the line: on" : "Quote marks round the line: off"}
            </button>
          </div>
        </Section>
        <Section title="Photos">
          <Tiles
            label="Photo"
            value={d.backdrop}
            onPick={(backdrop) => design({ backdrop })}
            items={[
              { id: "none", label: "No photo" },
              { id: "location", label: "Location" },
              { id: "character", label: "Character" },
            ]}
          />
          <PhotoNote
            design={d}
            stem={stem}
            onDim={(dim) => design({ backdropDim: dim })}
            onCloudy={(cloudyEdges) => design({ cloudyEdges })}
            onReposition={props.onReposition}
          />
          <label className="qm-studio-check">
            <input type="checkbox" checked={d.show.portrait} onChange={(e) => show("portrait", e.target.checked)} />
            Portrait by the name
          </label>
        </Section>
        <Fold title="Details" summary={detailSummary} open={folds.details} onToggle={() => fold("details")}>
          {DETAILS.map((x) => (
            <label key={x.key} className="qm-studio-check">
              <input type="checkbox" checked={d.show[x.key]} onChange={(e) => show(x.key, e.target.checked)} />
              {x.label}
            </label>
          ))}
        </Fold>
        <Fold
          title="Brand kit"
          summary={brandShown.map((x) => x.label).join(", ") || "Nothing shown"}
          open={folds.brand}
          onToggle={() => fold("brand")}
        >
          <BrandField label="Title" value={settings.brand.title} max={120} onChange={(title) => brand({ title })} />
          <BrandField label="Author" value={settings.brand.author} max={120} onChange={(author) => brand({ author })} />
          <BrandField label="Handle" value={settings.brand.handle} max={60} onChange={(handle) => brand({ handle })} />
          <BrandField
            label="Initials"
            value={settings.brand.mark}
            max={3}
            placeholder="Up to 3 letters"
            onChange={(mark) => brand({ mark })}
          />
          <h4>Show on the card</h4>
          {BRAND_SHOW.map((x) => (
            <label key={x.key} className="qm-studio-check">
              <input type="checkbox" checked={d.show[x.key]} onChange={(e) => show(x.key, e.target.checked)} />
              {x.label}
            </label>
          ))}
          {brandShown.length > 0 ? (
            <Tiles
              label="Brand style"
              value={d.brandStyle}
              onPick={(brandStyle) => design({ brandStyle })}
              items={BRAND_STYLES.map((b) => ({ id: b, label: BRAND_STYLE_LABELS[b] }))}
            />
          ) : null}
        </Fold>
      </div>
      <footer className="qm-studio-foot">
        <Tiles label="Format" value={d.format} onPick={(format) => design({ format })} items={FORMATS} />
        {d.format === "transparent" ? (
          <>
            <p className="qm-studio-hint">
              Just the words, with no background, to lay over a photo. The checks show where it is see-through.
            </p>
            <div className="qm-studio-inks">
              {[
                { hex: "#ffffff", label: "Light" },
                { hex: DARK_INK, label: "Dark" },
                ...CARD_PALETTE_VIVID.slice(11, 23).map((hex) => ({ hex, label: hex })),
              ].map((i) => (
                <button
                  key={i.hex}
                  type="button"
                  className={`qm-studio-ink${d.transparentInk === i.hex ? " is-on" : ""}`}
                  style={{ background: i.hex }}
                  title={i.label}
                  aria-label={`Ink ${i.label}`}
                  onClick={() => design({ transparentInk: i.hex })}
                />
              ))}
            </div>
          </>
        ) : null}
        <button type="button" className="qm-button qm-button-primary qm-studio-download" disabled={!canDownload} onClick={props.onDownload}>
          Download this card
        </button>
        {batchCount > 0 ? (
          <button type="button" className="qm-button qm-studio-download" disabled={status.kind === "busy"} onClick={props.onBatch}>
            Download {batchCount} selected
          </button>
        ) : null}
        <p className={`qm-studio-status${status.kind === "done" && !status.ok ? " is-failed" : ""}`} role="status">
          {status.kind === "idle" ? `${size.width} x ${size.height} pixels, 72 dpi` : status.text}
        </p>
      </footer>
    </aside>
  );
}

function BrandField({
  label,
  value,
  max,
  placeholder,
  onChange,
}: {
  label: string;
  value: string;
  max: number;
  placeholder?: string;
  onChange(v: string): void;
}) {
  return (
    <label className="qm-studio-field">
      <span>{label}</span>
      <input type="text" value={value} maxLength={max} placeholder={placeholder} onChange={(e) => onChange(e.target.value)} />
    </label>
  );
}

interface PhotoNoteProps {
  design: Design;
  stem: StemRecord | null;
  onDim(v: number): void;
  onCloudy(v: boolean): void;
  onReposition(): void;
}

function PhotoNote({ design, stem, onDim, onCloudy, onReposition }: PhotoNoteProps) {
  if (design.backdrop === "none" || !stem) return null;
  const isPlace = design.backdrop === "location";
  const name = isPlace ? stem.location : stem.speaker;
  const photo = isPlace ? stem.locationPhoto : stem.speakerPhoto;
  if (!name)
    return (
      <p className="qm-studio-hint">
        {isPlace ? "This stem has no location. Give it one in Edit stem." : "This stem has no character. Give it one in Edit stem."}
      </p>
    );
  if (!photo) return <p className="qm-studio-hint">{name} has no photo yet.</p>;
  const through = Math.round((1 - design.backdropDim) * 100);
  return (
    <>
      <label className="qm-studio-field">
        <span>Photo showing through · {through} %</span>
        <input type="range" min={5} max={80} value={through} onChange={(e) => onDim(1 - Number(e.target.value) / 100)} />
      </label>
      <label className="qm-studio-check" title="Your colour drifts in from the edges">
        <input type="checkbox" checked={design.cloudyEdges} onChange={(e) => onCloudy(e.target.checked)} />
        Cloudy edges
      </label>
      <button type="button" className="qm-button" onClick={onReposition}>
        Reposition photo
      </button>
    </>
  );
}
