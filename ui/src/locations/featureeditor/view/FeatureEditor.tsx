// The feature editor: a full-window overlay where the writer picks a kind of
// world feature, shapes it and sees it drawn, then keeps one picture of it
// for a route or as a place's photo. Nothing is stored until Done.

import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { createPortal } from "react-dom";
import type { StepSpan } from "../../model";
import type { FeatureEditorProps } from "../../map/view";
import { KIND_ABOUT, VAR, featureFacts, isSettle, passagesOf, shelfOf, type PictureLook } from "../../pictures";
import { isSafePicture } from "../../pictures/compose";
import { ownPicture, pictureFor } from "../../pictures/cache";
import { finishedLook, footnote, newLook, pickerGroups } from "../model/editorRules";
import { EditorPreview } from "./EditorPreview";
import { FeatureTile } from "./FeatureTile";
import { JourneySection, WhenSection } from "./JourneySection";
import { LooksSection, hasLooks } from "./LooksSection";
import { SettlementSection } from "./SettlementSection";
import { SizeSection } from "./SizeSection";
import "./featureEditor.css";

const NOT_ADDED = "That picture could not be added.";

function firstKind(space: boolean): string {
  return pickerGroups(space).find((g) => g.kinds[0] !== "image")?.kinds[0] ?? (space ? "image" : "peak");
}

export function FeatureEditor(props: FeatureEditorProps) {
  const routeMode = props.to !== undefined && props.to !== null;
  const start = props.feature?.look ?? props.look ?? null;
  const [look, setLook] = useState<PictureLook>(() => start ?? newLook(firstKind(props.space)));
  const facts = useMemo(() => featureFacts(look), [look]);
  const passages = useMemo(() => (facts ? passagesOf(facts) : []), [facts]);
  const [past, setPast] = useState<string | null>(() => props.feature?.past ?? passages[0]?.id ?? null);
  const [passM, setPassM] = useState<number | null>(props.feature?.passM ?? null);
  const [heldHours, setHeld] = useState<number | null>(props.feature?.heldHours ?? null);
  const [when, setWhen] = useState<StepSpan | null>(props.feature?.when ?? null);
  const groups = useMemo(() => pickerGroups(props.space), [props.space]);
  const shelves = useMemo(() => [...new Set(groups.map((g) => g.shelf))], [groups]);
  const [shelf, setShelf] = useState(() => shelfOf(look.kind) ?? shelves[0] ?? "Land");
  const initialImg = start?.kind === "image" && isSafePicture(start.choices.img) ? start.choices.img : null;
  const [own, setOwn] = useState<{ src: string; note: string } | null>(initialImg ? { src: initialImg, note: "" } : null);
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const [drawn, setDrawn] = useState(false);
  const fileInput = useRef<HTMLInputElement>(null);

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && props.onCancel();
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [props]);

  const toImage = (src: string) => {
    setLook((l) => ({ ...newLook("image", l), choices: { img: src } }));
    setPast("past");
    setPassM(null);
  };

  const pick = (kind: string) => {
    setError(null);
    if (kind === "image") {
      if (own) toImage(own.src);
      else fileInput.current?.click();
      return;
    }
    if (kind === look.kind) return;
    const next = newLook(kind, look);
    setLook(next);
    const f = featureFacts(next);
    setPast(f ? (passagesOf(f)[0]?.id ?? null) : null);
    setPassM(null);
  };

  const takeFile = async (file: File | undefined) => {
    if (!file) return;
    try {
      const picture = await ownPicture(file);
      setOwn(picture);
      setError(null);
      toImage(picture.src);
    } catch (e) {
      setError(e instanceof Error && e.message !== "" ? e.message : NOT_ADDED);
    }
  };

  const done = async () => {
    setSaving(true);
    const finished = finishedLook(look);
    let pic: Awaited<ReturnType<typeof pictureFor>> = null;
    try {
      pic = await pictureFor(finished, props.routeKm ?? undefined);
    } catch {
      pic = null;
    }
    props.onDone({
      id: props.feature?.id ?? null,
      look: finished,
      snap: pic?.src ?? null,
      frame: pic?.frame ?? null,
      at: props.feature?.at ?? null,
      past,
      passM,
      heldHours,
      when,
    });
  };

  const onDrawn = useCallback((d: boolean) => setDrawn(d), []);
  const row = VAR(look.kind);
  const isImage = look.kind === "image";
  return createPortal(
    <div className="wf-editor" role="dialog" aria-modal="true" aria-label={routeMode ? "On the way" : "Its picture"}>
      <header className="wf-head">
        <div>
          <h2>{routeMode ? "On the way" : "Its picture"}</h2>
          <span className="wf-sub">{routeMode ? `${props.from} to ${props.to}` : props.from}</span>
        </div>
        <div className="wf-actions">
          <button type="button" className="qm-button" onClick={props.onCancel}>
            Cancel
          </button>
          <button type="button" className="qm-button qm-button-primary" disabled={saving || !drawn} onClick={() => void done()}>
            {saving ? "Saving…" : "Done"}
          </button>
        </div>
      </header>
      <div className="wf-body">
        <nav className="wf-picker" aria-label="Kinds of feature">
          <div className="wf-shelves" role="tablist">
            {shelves.map((s) => (
              <button
                key={s}
                type="button"
                role="tab"
                aria-selected={s === shelf}
                className={s === shelf ? "is-on" : undefined}
                onClick={() => setShelf(s)}
              >
                {s}
              </button>
            ))}
          </div>
          <div className="wf-groups">
            {groups
              .filter((g) => g.shelf === shelf)
              .map((g) => (
                <section key={g.label} className="wf-group">
                  <h4>{g.label}</h4>
                  <div className="wf-tiles">
                    {g.kinds.map((k) => (
                      <FeatureTile
                        key={k}
                        id={k}
                        name={k === "image" ? "Your own image" : (VAR(k)?.name ?? k)}
                        chosen={k === look.kind}
                        wide={k === "image"}
                        onPick={pick}
                      />
                    ))}
                  </div>
                </section>
              ))}
          </div>
          <input
            ref={fileInput}
            type="file"
            accept="image/*"
            hidden
            aria-label="Choose a picture"
            onChange={(e) => {
              void takeFile(e.target.files?.[0]);
              e.target.value = "";
            }}
          />
        </nav>
        <main className="wf-stage">
          <EditorPreview
            look={look}
            routeKm={props.routeKm ?? null}
            from={props.from}
            to={props.to ?? null}
            past={past}
            onDrawn={onDrawn}
          />
          <p className="wf-footnote">{footnote(look.kind, routeMode ? "route" : "place", props.routeKm ?? null)}</p>
        </main>
        <aside className="wf-panel">
          <h3 className="wf-kindname">{row?.name ?? look.kind}</h3>
          {error && <p className="wf-warn">{error}</p>}
          <p className="wf-about">{KIND_ABOUT[look.kind]}</p>
          {isImage && (
            <div className="wf-section">
              {own?.note && <p className="wf-fact">{own.note}</p>}
              <button type="button" className="qm-button" onClick={() => fileInput.current?.click()}>
                Choose another picture
              </button>
            </div>
          )}
          <SizeSection look={look} routeKm={routeMode ? (props.routeKm ?? null) : null} onChange={setLook} />
          {isSettle(look.kind) ? (
            <SettlementSection look={look} onChange={setLook} />
          ) : (
            hasLooks(look.kind) && <LooksSection look={look} onChange={setLook} />
          )}
          {routeMode && (
            <JourneySection
              look={look}
              facts={facts}
              routeKm={props.routeKm ?? null}
              passages={passages}
              past={past}
              passM={passM}
              heldHours={heldHours}
              mode={props.mode ?? null}
              onPast={setPast}
              onPassM={setPassM}
              onHeld={setHeld}
            />
          )}
          {routeMode && props.chapters && props.chapters.length > 0 && (
            <WhenSection chapters={props.chapters} when={when} onChange={setWhen} />
          )}
        </aside>
      </div>
    </div>,
    document.body,
  );
}
