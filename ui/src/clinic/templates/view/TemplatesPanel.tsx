// The Templates panel: the three catalogue tabs and the writer's own, one
// search across them all, hover previews, the save form, and the placement
// question for the sheet chosen.

import { useEffect, useMemo, useState, useSyncExternalStore, type ReactNode } from "react";
import type { HostedPanelProps } from "../../../planner/toolbar";
import { arcBandSwitch } from "../../../planner/arcband";
import { TEMPLATE_CATALOGUE } from "../model/catalogue";
import { genreColor } from "../model/genres";
import { filterScenes, genrePills, stackGroups, subgenrePills, tropeGroups, type SheetGroup } from "../model/templateGroups";
import { isSearching, searchTemplates } from "../model/templateSearch";
import { templatesRequests, type TemplatesTab } from "../model/templatesRequests";
import type { TemplateSheet } from "../model/templateSheet";
import type { CustomTemplate } from "../model/custom/customTemplate";
import { pageCustomTemplates } from "../model/custom/pageCustomTemplates";
import { placeTemplate, type PlacementChoice } from "../model/placement/placeTemplate";
import type { PlacedTemplate } from "../model/placement/placedTemplate";
import { boardFromSnapshot } from "../model/custom/customTemplate";
import { CustomTab } from "./CustomTab";
import { PlacementDialog } from "./PlacementDialog";
import { SaveTemplateForm, type SaveTemplateFields } from "./SaveTemplateForm";
import { SheetPreview, type PreviewSource } from "./SheetPreview";
import { SheetTile, StackTile } from "./TemplateTile";
import { usePreview } from "./usePreview";
import "./templates.css";

const TABS: { id: Exclude<TemplatesTab, "custom">; label: string }[] = [
  { id: "structure", label: "Story Structures" },
  { id: "scene", label: "Stack Templates" },
  { id: "trope", label: "Arc Tropes" },
];

const NO_MATCH = <p className="qm-tpl-empty">No templates match</p>;

function customAsTemplate(t: CustomTemplate): PlacedTemplate {
  return {
    category: "structure",
    name: t.name,
    beats: t.beats,
    beatDescriptions: t.beatDescriptions,
    guideWave: [],
    beatSpeed: [],
    actMarkers: t.actMarkers,
    actLabels: t.actLabels,
    description: t.description,
  };
}

/** The panel hosted under the "templates" tool. */
export function TemplatesPanel({ context, onClose }: HostedPanelProps) {
  const { controller, session, board } = context;
  const store = pageCustomTemplates();
  const customs = useSyncExternalStore(store.subscribe.bind(store), () => store.get());
  const [initial] = useState(() => templatesRequests.take());
  const [tab, setTab] = useState<TemplatesTab>(initial?.tab ?? "structure");
  const [saving, setSaving] = useState(initial?.saveForm ?? false);
  // Each opening of the save form starts it cleared.
  const [formKey, setFormKey] = useState(0);
  const [query, setQuery] = useState("");
  const [genre, setGenre] = useState<string | null>(null);
  const [subgenre, setSubgenre] = useState<string | null>(null);
  const [chosen, setChosen] = useState<PlacedTemplate | null>(null);
  const preview = usePreview<PreviewSource>();

  const leavePreview = preview.leave;
  // A menu choice made while the panel is open switches its tab or opens the form.
  useEffect(
    () =>
      templatesRequests.subscribe(() => {
        const request = templatesRequests.take();
        if (!request) return;
        leavePreview();
        if (request.tab) {
          setTab(request.tab);
          setQuery("");
          setGenre(null);
          setSubgenre(null);
        }
        if (request.saveForm) {
          setSaving(true);
          setFormKey((k) => k + 1);
        }
      }),
    [leavePreview],
  );

  const chooseTab = (next: TemplatesTab) => {
    setTab(next);
    if (next !== "custom") {
      setGenre(null);
      setSubgenre(null);
      setQuery("");
    }
  };

  const structures = useMemo(() => TEMPLATE_CATALOGUE.filter((s) => s.category === "structure"), []);
  const scenes = useMemo(() => TEMPLATE_CATALOGUE.filter((s) => s.category === "scene"), []);
  const tropes = useMemo(() => TEMPLATE_CATALOGUE.filter((s) => s.category === "trope"), []);
  const shownTab = tab === "custom" && customs.length === 0 ? "structure" : tab;

  const hover = { enter: (s: PreviewSource, el: HTMLElement) => preview.enter(s, el), leave: preview.leave };
  const choose = (s: TemplateSheet) => {
    preview.leave();
    setChosen(s);
  };

  const applyCustom = async (t: CustomTemplate) => {
    if (!t.includesCards) {
      setChosen(customAsTemplate(t));
      return;
    }
    const snapshot = await store.snapshotBoard(t);
    if (!snapshot || !session.appendBoard) return;
    if (await session.appendBoard(boardFromSnapshot(snapshot, t.name))) onClose();
  };

  const save = async (fields: SaveTemplateFields) => {
    const live = controller.board() ?? board;
    setSaving(false);
    await store.save(live, fields);
  };

  const place = async (choice: PlacementChoice) => {
    const template = chosen;
    setChosen(null);
    if (template && (await placeTemplate(choice, template, controller, session, () => arcBandSwitch().set(true)))) onClose();
  };

  const sheetGrid = (list: readonly TemplateSheet[]) =>
    list.length === 0 ? (
      NO_MATCH
    ) : (
      <div className="qm-tpl-grid">
        {list.map((s) => (
          <SheetTile key={s.name} sheet={s} onChoose={choose} hover={hover} />
        ))}
      </div>
    );

  const stackGrid = (list: readonly TemplateSheet[], g: string | null) => (
    <div className="qm-tpl-grid qm-tpl-stack-grid">
      {list.map((s, i) => (
        <StackTile key={`${s.name}:${i}`} sheet={s} genre={g} onChoose={choose} hover={hover} />
      ))}
    </div>
  );

  const groupsOf = (groups: SheetGroup[], tile: (list: readonly TemplateSheet[]) => ReactNode) =>
    groups.length === 0
      ? NO_MATCH
      : groups.map((g) => (
          <section key={g.key} className="qm-tpl-group">
            {g.heading !== null ? (
              <h3 className="qm-tpl-group-heading" style={g.genre ? { color: genreColor(g.genre) } : undefined}>
                {g.heading} <span className="qm-tpl-count">{g.count}</span>
              </h3>
            ) : null}
            {g.subgroups.map((sub) => (
              <div key={sub.key} className="qm-tpl-subgroup">
                {sub.heading ? (
                  <h4 className="qm-tpl-subgroup-heading">
                    {sub.heading} <span className="qm-tpl-count">{sub.sheets.length}</span>
                  </h4>
                ) : null}
                {tile(sub.sheets)}
              </div>
            ))}
          </section>
        ));

  let body: ReactNode;
  if (isSearching(query)) {
    const found = searchTemplates(TEMPLATE_CATALOGUE, customs, query);
    const section = (title: string, count: number, content: ReactNode) =>
      count === 0 ? null : (
        <section key={title} className="qm-tpl-group">
          <h3 className="qm-tpl-group-heading">
            {title} <span className="qm-tpl-count">({count})</span>
          </h3>
          {content}
        </section>
      );
    const total = found.structures.length + found.scenes.length + found.tropes.length + found.customs.length;
    body =
      total === 0
        ? NO_MATCH
        : [
            section("Story Structures", found.structures.length, sheetGrid(found.structures)),
            section("Stack Templates", found.scenes.length, stackGrid(found.scenes, null)),
            section("Arc Tropes", found.tropes.length, sheetGrid(found.tropes)),
            section(
              "Custom Templates",
              found.customs.length,
              <CustomTab templates={found.customs} onUse={applyCustom} onDelete={(t) => void store.remove(t.id)} hover={hover} />,
            ),
          ];
  } else if (shownTab === "structure") body = sheetGrid(structures);
  else if (shownTab === "scene") {
    const subs = genre !== null ? subgenrePills(scenes, genre) : [];
    const list = filterScenes(scenes, genre, subgenre);
    body = (
      <>
        <div className="qm-tpl-pills" role="group" aria-label="Genre">
          {genrePills(scenes).map((p) => (
            <button
              key={p.label}
              type="button"
              className={`qm-tpl-pill${genre === p.value ? " is-on" : ""}`}
              onClick={() => {
                setGenre(p.value);
                setSubgenre(null);
              }}
            >
              {p.label} <span className="qm-tpl-count">{p.count}</span>
            </button>
          ))}
        </div>
        {subs.length > 0 ? (
          <div className="qm-tpl-pills qm-tpl-subpills" role="group" aria-label="Subgenre">
            <span className="qm-tpl-pills-label">Sub</span>
            {subs.map((p) => (
              <button
                key={p.label}
                type="button"
                className={`qm-tpl-pill${subgenre === p.value ? " is-on" : ""}`}
                onClick={() => setSubgenre(subgenre === p.value ? null : p.value)}
              >
                {p.label} <span className="qm-tpl-count">{p.count}</span>
              </button>
            ))}
          </div>
        ) : null}
        {list.length === 0 ? NO_MATCH : groupsOf(stackGroups(list, subgenre ?? genre), (l) => stackGrid(l, subgenre ?? genre))}
      </>
    );
  } else if (shownTab === "trope") body = groupsOf(tropeGroups(tropes), sheetGrid);
  else body = <CustomTab templates={customs} onUse={applyCustom} onDelete={(t) => void store.remove(t.id)} hover={hover} />;

  return (
    <div className="qm-tpl-panel" data-testid="templates-panel" data-tour="templates-panel">
      <header className="qm-tpl-header">
        <div className="qm-tpl-header-row">
          <button
            type="button"
            className={`qm-button qm-tpl-save-toggle${saving ? " is-on" : ""}`}
            aria-pressed={saving}
            onClick={() => {
              setSaving((v) => !v);
              setFormKey((k) => k + 1);
            }}
          >
            Save current project as template
          </button>
          <input
            type="search"
            className={`qm-input qm-tpl-search${query !== "" ? " is-wide" : ""}`}
            placeholder="Search all templates…"
            aria-label="Search all templates"
            value={query}
            onChange={(e) => setQuery(e.target.value)}
          />
          <button type="button" className="qm-tpl-close" aria-label="Close" onClick={onClose}>
            ×
          </button>
        </div>
        <nav className="qm-tpl-tabs" role="tablist">
          {TABS.map((t) => (
            <button
              key={t.id}
              type="button"
              role="tab"
              aria-selected={!isSearching(query) && shownTab === t.id}
              className={`qm-tpl-tab${!isSearching(query) && shownTab === t.id ? " is-on" : ""}`}
              onClick={() => chooseTab(t.id)}
            >
              {t.label}
            </button>
          ))}
          {customs.length > 0 ? (
            <button
              type="button"
              role="tab"
              aria-selected={!isSearching(query) && shownTab === "custom"}
              className={`qm-tpl-tab${!isSearching(query) && shownTab === "custom" ? " is-on" : ""}`}
              onClick={() => chooseTab("custom")}
            >
              {`Custom (${customs.length})`}
            </button>
          ) : null}
        </nav>
        {saving ? <SaveTemplateForm key={formKey} onSave={(f) => void save(f)} onCancel={() => setSaving(false)} /> : null}
      </header>
      <div className="qm-tpl-body" onScroll={preview.leave}>
        {body}
      </div>
      {preview.open ? <SheetPreview source={preview.open.item} anchor={preview.open.anchor} /> : null}
      {chosen ? (
        <PlacementDialog
          template={chosen}
          board={controller.board() ?? board}
          chaptersView={context.viewMode === "group"}
          onChoose={(c) => void place(c)}
          onCancel={() => setChosen(null)}
        />
      ) : null}
    </div>
  );
}
