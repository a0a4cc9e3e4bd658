// The full-window Location Map over the boards: the bar of worlds, the side
// panel (the list, the add form or the selected location), and the drawn
// map of the shown world. Every change is a new whole map handed to the
// page; the view keeps only its own view state.

import { useContext, useEffect, useMemo, useRef, useState } from "react";
import type { PanelContext } from "../../../planner/toolbar";
import { requestMatrixView } from "../../../characters/matrix";
import {
  addWorld,
  landUnitKm,
  locationNameTaken,
  makeLocation,
  moveFeature,
  newFeatureId,
  putFeature,
  removeFeature,
  routeDistanceUnits,
  routeLengthKm,
  shareOf,
  spaceWorldLy,
  worldOfLocation,
  worldsOf,
  type Feature,
  type Place,
  type ReaderUnit,
} from "../../model";
import {
  drawnScene,
  fittedView,
  markerSize,
  misfitNotice,
  moveToWorld,
  placeAt,
  placeInWorld,
  placedLabels,
  scaleBar,
  setAsideJourney,
  suggestedJourneys,
  timelineRoom,
  addRouteFrom,
  routeTension,
  stubEnd,
  stubLabel,
  toScreen,
  toWorld,
  viewAtSize,
  zoomPercent,
  type ViewTransform,
} from "../model";
import { tensionShade } from "../../../library/sdt";
import { AddLocationForm } from "./AddLocationForm";
import { DrawnMap, type DrawnMarker, type DrawnStub } from "./DrawnMap";
import { MapCards } from "./MapCards";
import { ZoomControl } from "./ZoomControl";
import { FeatureCard } from "./FeatureCard";
import { MapContextMenu } from "./MapContextMenu";
import { JourneyCard } from "./JourneyCard";
import { MapSideList } from "./MapSideList";
import { MapTopBar } from "./MapTopBar";
import { StoriedPlacePanel } from "../../place/view";
import { locationPhotoFromFile } from "../../locationPhoto";
import { characterColor } from "../../../kit/palettes";
import { charactersOf } from "../../../characters";
import { StepBar, stepHeadText } from "./StepBar";
import { LocationBandContext } from "./mapBand";
import { onMapFocusWaiting, takeMapFocus } from "../mapRequests";
import { WorldEditor } from "./WorldEditor";
import { storeReaderUnit, storeTension, storedReaderUnit, storedTension } from "./readerUnits";
import { useMapData } from "./useMapData";
import { useFeatureEditor, type FeatureEditorResult } from "./featureEditorHook";
import { isMisfit, placePictures, realZoomPercent, sharingPin, withLook, zoomForSize } from "../../realmap";
import {
  PinSection,
  RealAddForm,
  RealContextMenu,
  RealMap,
  REAL_MAP_PADDING,
  useMapServices,
  useRealPins,
  type MapController,
} from "../../realmap/view";
import { cachedPicture, usePreDrawing } from "./usePreDrawing";
import { useSize } from "./useSize";
import "./locationMap.css";

export interface LocationMapViewProps {
  context: PanelContext;
  onClose(): void;
}

type SideMode = "list" | "add" | "place";

/** What the feature editor is open on: a route's feature (new when it has no id) or a location's own picture. */
type Editing = { kind: "route"; routeId: string; share: number | null; featureId: string | null } | { kind: "place"; name: string };

const BAR_HEIGHT = 58;
const NO_NAMES: readonly string[] = [];
/** The band follows the selected location in the markers' own amber. */
const BAND_AMBER = "#f59e0b";
const BAND_ENDS = {
  start: "Every location and every route, before the story begins. Play, or step on, to follow it chapter by chapter.",
  end: "Every location in the book, and every route between them.",
};
const pairOf = (a: string, b: string) => `${a}|${b}`;

export function LocationMapView({ context, onClose }: LocationMapViewProps) {
  const data = useMapData(context);
  const { map } = data;
  const worlds = worldsOf(map);
  const [shownId, setShownId] = useState(() => worlds[0]!.id);
  const world = worlds.find((w) => w.id === shownId) ?? worlds[0]!;
  const [selected, setSelected] = useState<string | null>(null);
  const [side, setSide] = useState<SideMode>("list");
  const [editorOpen, setEditorOpen] = useState(false);
  const [manual, setManual] = useState<ViewTransform | null>(null);
  const [reader, setReader] = useState<ReaderUnit>(storedReaderUnit);
  const [timelineOn, setTimelineOn] = useState(false);
  const [step, setStep] = useState(-1);
  const [chosenJourney, setChosenJourney] = useState<string | null>(null);
  const [tensionOn, setTensionOn] = useState(storedTension);
  const [cardsOn, setCardsOn] = useState(false);
  const [pickedFeature, setPickedFeature] = useState<{ routeId: string; featureId: string } | null>(null);
  const [menuAt, setMenuAt] = useState<{ x: number; y: number } | null>(null);
  const Editor = useFeatureEditor();
  const [editing, setEditing] = useState<Editing | null>(null);
  const [dropping, setDropping] = useState<string | null>(null);
  const [realZoom, setRealZoom] = useState<number | null>(null);
  const [focusPin, setFocusPin] = useState<{ lat: number; lng: number } | null>(null);
  const [realMenu, setRealMenu] = useState<{ x: number; y: number; at: { lat: number; lng: number } } | null>(null);
  const realMap = useRef<MapController | null>(null);
  const services = useMapServices();
  // The number changes as each picture is drawn ahead, which draws the map again.
  usePreDrawing(map);
  const areaRef = useRef<HTMLDivElement>(null);
  const { width, height } = useSize(areaRef);

  // Right clicks inside the map open no system menu, except in text fields.
  useEffect(() => {
    const el = areaRef.current?.parentElement;
    if (!el) return;
    const stop = (e: MouseEvent) => {
      if (!(e.target instanceof HTMLInputElement || e.target instanceof HTMLTextAreaElement)) e.preventDefault();
    };
    el.addEventListener("contextmenu", stop);
    return () => el.removeEventListener("contextmenu", stop);
  }, []);

  const scene = useMemo(() => drawnScene(map, world.id, data.locations, reader), [map, world.id, data.locations, reader]);
  const laidNames = Object.keys(scene.layout.pos);
  const laidKey = laidNames.join("\u0000");
  // A manual view holds until the set of laid-out places changes.
  const [manualFor, setManualFor] = useState("");
  // The story band runs over the top of the map while the timeline is on, so the fit leaves it room.
  const Band = useContext(LocationBandContext);
  const bandOn = Band !== null && timelineOn && !cardsOn;
  const fitted = fittedView(Object.values(scene.layout.pos), width, height - BAR_HEIGHT, timelineRoom(bandOn, selected ? 1 : 0));
  const view = manual && manualFor === laidKey ? manual : fitted;
  const freeze = (t: ViewTransform) => {
    setManual(t);
    setManualFor(laidKey);
  };

  const steps = data.story.steps;
  const stepShown = timelineOn && step >= 0 && step < steps.length;
  const present = new Set(stepShown ? steps[step]!.locations : []);
  const seenBefore = new Set(stepShown ? steps.slice(0, step).flatMap((s) => s.locations) : []);
  const opacityOf = (name: string) => {
    let o = !stepShown || present.has(name) ? 1 : seenBefore.has(name) ? 0.4 : 0.12;
    if (selected !== null && name !== selected) o = Math.min(o, 0.55);
    return o;
  };

  const marker = markerSize(map.photoSize);
  const labelled = placedLabels(
    laidNames.map((name) => ({
      name,
      at: toScreen(scene.layout.pos[name]!, view),
      selected: name === selected,
      present: present.has(name),
      scenes: data.scenes.get(name) ?? 0,
    })),
    marker,
  );
  const markers: DrawnMarker[] = laidNames.map((name) => ({
    name,
    world: scene.layout.pos[name]!,
    photo: data.photos[name] ?? map.places[name]?.lookSnap ?? null,
    scenes: data.scenes.get(name) ?? 0,
    opacity: opacityOf(name),
    selected: name === selected,
    present: present.has(name),
    labelled: labelled.has(name),
  }));

  const drawnPictures = placePictures(
    map,
    laidNames.map((name) => ({ name, ...toScreen(scene.layout.pos[name]!, view) })),
    () => view.k,
    { width, height },
    false,
  );

  // Routes that lead to other worlds end at the edge of the usable area, away from its centre.
  const area = { left: 380, right: width - 24, top: 24, bottom: height - BAR_HEIGHT - 24 };
  const centre = { x: (area.left + area.right) / 2, y: (area.top + area.bottom) / 2 };
  const stubsFrom = new Map<string, number>();
  const stubs: (DrawnStub & { world: string; place: string })[] = [];
  for (const r of map.routes) {
    const aHere = Object.prototype.hasOwnProperty.call(scene.layout.pos, r.a);
    const bHere = Object.prototype.hasOwnProperty.call(scene.layout.pos, r.b);
    const here = aHere && !bHere ? r.a : bHere && !aHere ? r.b : null;
    if (here === null) continue;
    const there = here === r.a ? r.b : r.a;
    const other = worldOfLocation(map, there);
    if (other.id === world.id) continue;
    const nth = stubsFrom.get(here) ?? 0;
    stubsFrom.set(here, nth + 1);
    const from = toScreen(scene.layout.pos[here]!, view);
    const sameName = other.name.trim().toLowerCase() === there.trim().toLowerCase();
    stubs.push({
      key: r.id,
      from: here,
      end: stubEnd(from, centre, area, nth),
      label: stubLabel(other.name, there),
      title: sameName ? `Go to ${there}` : `Go to ${there}, in ${other.name}`,
      world: other.id,
      place: there,
    });
  }
  const colourOf = (r: { route: (typeof map.routes)[number] }) =>
    tensionOn ? tensionShade(routeTension(r.route, data.journeys, stepShown ? step : null)) : null;

  // What both kinds of map need to draw the routes' features and let them be picked and moved.
  const featureProps = {
    step: stepShown ? step : null,
    selectedFeature: pickedFeature?.featureId ?? null,
    onFeature: (routeId: string, featureId: string) => setPickedFeature({ routeId, featureId }),
    cachedPicture,
    onFeatureMove: (routeId: string, featureId: string, share: number) =>
      data.setMap({ ...map, routes: map.routes.map((r) => (r.id === routeId ? moveFeature(r, featureId, share) : r)) }),
  };
  const suggestions = suggestedJourneys(map, data.journeys, world.id);
  const arrival = (s: (typeof suggestions)[number]) => steps[s.first.toStep]?.label ?? null;
  const cardFor = (s: (typeof suggestions)[number]) => (
    <JourneyCard
      key={pairOf(s.a, s.b)}
      journey={s}
      arrivalLabel={arrival(s)}
      onAddRoute={() => {
        data.setMap(addRouteFrom(map, s.a, { to: s.b, distance: null, mode: null, craft: null }));
        setChosenJourney(null);
      }}
      onNotARoute={() => {
        data.setMap(setAsideJourney(map, s.a, s.b));
        setChosenJourney(null);
      }}
    />
  );
  const journeyCards = suggestions.map(cardFor);
  const chosen = suggestions.find((s) => pairOf(s.a, s.b) === chosenJourney) ?? null;

  const inWorld = data.locations.filter((n) => worldOfLocation(map, n).id === world.id);
  const real = world.kind === "real";
  const pins = useRealPins(map, inWorld, world.id, services.geocoder, data.setMap);
  const pinPoints = pins.pinned.map((p) => p.pin);
  const select = (name: string | null) => {
    if (name !== null && worldOfLocation(map, name).id !== world.id) showWorld(worldOfLocation(map, name).id);
    setSelected(name);
    setSide(name === null ? "list" : "place");
  };
  // A place another screen asked to show: its world, with it selected; a name the map does not know is let go.
  const focusRef = useRef({ select, locations: data.locations, map });
  focusRef.current = { select, locations: data.locations, map };
  useEffect(() => {
    const take = () => {
      const name = takeMapFocus();
      if (name !== null && focusRef.current.locations.includes(name)) {
        focusRef.current.select(name);
        // On a real map it starts on the pin.
        const pin = Object.prototype.hasOwnProperty.call(focusRef.current.map.places, name) ? focusRef.current.map.places[name]!.pin : null;
        if (pin) setFocusPin({ lat: pin.lat, lng: pin.lng });
      }
    };
    take();
    return onMapFocusWaiting(take);
  }, []);
  function showWorld(id: string) {
    setDropping(null);
    setShownId(id);
    setEditorOpen(false);
    setSelected(null);
    setSide("list");
    setManual(null);
  }

  // Pixels per displayed unit for the scale bar: world units as the reader reads them.
  const unitKm = landUnitKm(world.unit);
  const readsInReaderUnits = unitKm === 1 || unitKm === 1.609;
  const displayedPerWorld = readsInReaderUnits ? (reader === "km" ? unitKm! : unitKm! / 1.609) : 1;
  const bar = laidNames.length >= 2 && scene.anyLength ? scaleBar(view.k / displayedPerWorld) : null;
  const unitWord = readsInReaderUnits ? reader : world.unit && world.unit.trim() !== "" ? world.unit : "units";
  const notice = misfitNotice(scene.layout.misfits.length);
  const spaceLy = spaceWorldLy(world);

  const placedState = (name: string) =>
    map.places[name]?.at
      ? ("hand" as const)
      : Object.prototype.hasOwnProperty.call(scene.layout.pos, name)
        ? ("routes" as const)
        : ("waiting" as const);

  const pickedRoute = pickedFeature ? map.routes.find((r) => r.id === pickedFeature.routeId) : undefined;
  const pickedIndex = pickedRoute?.features?.findIndex((f) => f.id === pickedFeature!.featureId) ?? -1;
  const featureCard =
    pickedRoute && pickedIndex >= 0 ? (
      <FeatureCard
        key={pickedFeature!.featureId}
        route={pickedRoute}
        feature={pickedRoute.features![pickedIndex]!}
        share={shareOf(pickedRoute.features!, pickedIndex)}
        lengthUnits={(() => {
          const d = routeDistanceUnits(map, pickedRoute);
          return d ? d.value * displayedPerWorld : null;
        })()}
        unitWord={unitWord}
        onClose={() => setPickedFeature(null)}
        onEdit={
          Editor
            ? () => {
                setEditing({ kind: "route", routeId: pickedRoute.id, share: null, featureId: pickedFeature!.featureId });
                setPickedFeature(null);
              }
            : undefined
        }
        onRemove={() => {
          data.setMap({ ...map, routes: map.routes.map((r) => (r === pickedRoute ? removeFeature(r, pickedFeature!.featureId) : r)) });
          setPickedFeature(null);
        }}
        onMakeLocation={(name) => {
          const a = scene.layout.pos[pickedRoute.a];
          const b = scene.layout.pos[pickedRoute.b];
          const out = makeLocation(map, {
            routeId: pickedRoute.id,
            featureId: pickedFeature!.featureId,
            name,
            locations: data.locations,
            laidLength: a && b ? Math.hypot(a.x - b.x, a.y - b.y) : null,
          });
          if (out.kind === "refused") return out.message;
          if (out.kind === "made") {
            data.addLocation(out.name);
            data.setMap(out.map);
            setPickedFeature(null);
            setSelected(out.name);
            setSide("place");
          }
          return null;
        }}
      />
    ) : null;

  const storeFeature = (e: Extract<Editing, { kind: "route" }>, r: FeatureEditorResult) => {
    const feature: Feature = {
      id: r.id ?? newFeatureId(),
      look: r.look,
      snap: r.snap,
      frame: r.frame,
      at: r.at,
      past: r.past,
      passM: r.passM,
      heldHours: r.heldHours,
      ...(r.when ? { when: r.when } : {}),
    };
    data.setMap({ ...map, routes: map.routes.map((x) => (x.id === e.routeId ? putFeature(x, feature, r.id ? null : e.share) : x)) });
  };
  const storePlacePicture = (name: string, r: FeatureEditorResult) => {
    const own = Object.prototype.hasOwnProperty.call(map.places, name) ? map.places[name] : undefined;
    const { lookSpan: _span, lookSnap: _snap, lookFrame: _frame, ...rest } = own ?? ({ world: world.id, pin: null } as Place);
    const place: Place = {
      ...rest,
      look: r.look,
      ...(r.snap ? { lookSnap: r.snap } : {}),
      ...(r.snap && r.frame ? { lookFrame: r.frame } : {}),
    };
    data.setMap({ ...map, places: Object.assign(Object.create(null) as typeof map.places, map.places, { [name]: place }) });
    if (r.snap) data.setPhoto(name, r.snap);
  };
  const editorFor = (e: Editing) => {
    if (!Editor) return null;
    const close = () => setEditing(null);
    if (e.kind === "place")
      return (
        <Editor
          from={e.name}
          look={map.places[e.name]?.look ?? null}
          space={world.kind === "space"}
          onCancel={close}
          onDone={(r) => {
            storePlacePicture(e.name, r);
            close();
          }}
        />
      );
    const route = map.routes.find((x) => x.id === e.routeId);
    if (!route) return null;
    const feature = e.featureId ? route.features?.find((f) => f.id === e.featureId) : undefined;
    return (
      <Editor
        from={route.a}
        to={route.b}
        feature={feature ?? null}
        routeKm={routeLengthKm(map, route)}
        mode={typeof route.mode === "string" && route.mode !== "" ? route.mode : null}
        space={world.kind === "space"}
        chapters={steps.map((st) => st.label)}
        onCancel={close}
        onDone={(r) => {
          storeFeature(e, r);
          close();
        }}
      />
    );
  };

  let panel;
  if (side === "add" && real)
    panel = (
      <RealAddForm
        services={services}
        pins={pins.pinned.map((p) => p.pin)}
        centre={() => realMap.current?.centre() ?? null}
        taken={(n) => locationNameTaken(n, "", data.locations, null, map) !== null}
        onAdd={(name, pin) => {
          data.addLocation(name);
          data.setMap(pins.withPin(placeInWorld(map, name, world.id), name, pin));
          setSelected(name);
          setSide("place");
          realMap.current?.focus(pin, REAL_MAP_PADDING);
        }}
        onCancel={() => setSide("list")}
      />
    );
  else if (side === "add")
    panel = (
      <AddLocationForm
        worldName={world.name}
        taken={(n) => locationNameTaken(n, "", data.locations, null, map) !== null}
        onAdd={(name) => {
          data.addLocation(name);
          data.setMap(placeInWorld(map, name, world.id));
          setSelected(name);
          setSide("place");
        }}
        onCancel={() => setSide("list")}
      />
    );
  else if (side === "place" && selected !== null)
    panel = (
      <StoriedPlacePanel
        key={selected}
        board={context.board}
        session={context.session}
        name={selected}
        map={map}
        world={world}
        worlds={worlds}
        locations={data.locations}
        photo={data.photos[selected] ?? map.places[selected]?.lookSnap ?? null}
        placed={placedState(selected)}
        misfits={
          // A real map's misfits are the routes stated shorter than their pins allow; the drawn layout's are its own.
          real ? new Set(map.routes.filter((r) => isMisfit(map, r)).map((r) => r.id)) : new Set(scene.layout.misfits.map((m) => m.routeId))
        }
        reader={reader}
        unitWord={unitWord}
        factor={displayedPerWorld}
        step={stepShown ? step : null}
        stepLabels={steps.map((st) => st.label)}
        colourOf={(n) => characterColor(n, charactersOf(context.session).records().charColors)}
        featurePicture={(r, f) => f.snap ?? cachedPicture(f, routeLengthKm(map, r))?.src ?? null}
        pinSection={
          real ? (
            <PinSection
              key={`pin:${selected}`}
              pin={pins.pinOf(selected)}
              services={services}
              centre={() => realMap.current?.centre() ?? null}
              sharing={sharingPin(
                pins.pinned.map((p) => ({ name: p.name, lat: p.pin.lat, lng: p.pin.lng })),
                selected,
              )}
              dropping={dropping === selected}
              onPin={(pin) => {
                data.setMap(pins.withPin(map, selected, pin));
                if (pin) realMap.current?.focus(pin, REAL_MAP_PADDING);
              }}
              onDropPin={() => setDropping(selected)}
              onCancelDrop={() => setDropping(null)}
              onSelect={select}
            />
          ) : undefined
        }
        onBack={() => {
          setDropping(null);
          select(null);
        }}
        onChange={data.setMap}
        onMoveToWorld={(id) => {
          data.setMap(moveToWorld(map, selected, id));
          showWorld(id);
          setSelected(selected);
          setSide("place");
        }}
        onSelect={select}
        onUploadPicture={async (file) => data.setPhoto(selected, await locationPhotoFromFile(file))}
        onOpenScene={(s) => {
          onClose();
          context.controller.openBeatWriterAt(s.slot, s.stack);
        }}
        onNewScene={() => {
          const slot = context.controller.addOrphanScene({ name: "", premise: "", noteTag: `[Location: ${selected}]` });
          if (slot !== null) context.controller.setField(slot, "slotLocations", selected);
        }}
        onAddLocation={() => setSide("add")}
        onAddFeature={Editor ? (routeId) => setEditing({ kind: "route", routeId, share: null, featureId: null }) : undefined}
        onEditFeature={Editor ? (routeId, featureId) => setEditing({ kind: "route", routeId, share: null, featureId }) : undefined}
        onPlacePicture={Editor ? () => setEditing({ kind: "place", name: selected }) : undefined}
        onRename={(next) => {
          const clash = data.rename(selected, next);
          if (clash === null) setSelected(next.trim());
          return clash;
        }}
      />
    );
  else {
    const head = timelineOn ? stepHeadText(steps, step) : null;
    panel = (
      <MapSideList
        onMap={(real ? pins.pinned.map((p) => p.name) : laidNames).map((name) => ({ name, opacity: opacityOf(name) }))}
        waiting={real ? pins.unpinned : scene.layout.waiting}
        real={real}
        scenes={data.scenes}
        onAdd={() => setSide("add")}
        onSelect={select}
        stepHead={
          head && (
            <div className="qm-locmap-sidehead">
              <strong>{head.head}</strong>
              <span>{head.title}</span>
            </div>
          )
        }
        journeys={
          journeyCards.length > 0 && (
            <>
              <h4>Journeys in your story</h4>
              {journeyCards}
            </>
          )
        }
      />
    );
  }

  return (
    <div className="qm-locmap" data-tour="location-map">
      <MapTopBar
        worlds={worlds}
        shownId={world.id}
        editorOpen={editorOpen}
        reader={reader}
        landUnits={readsInReaderUnits}
        hasSteps={steps.length > 0}
        timelineOn={timelineOn}
        onClose={onClose}
        onCharacterMap={() => {
          onClose();
          requestMatrixView("tree");
        }}
        onWorld={(id) => (id === world.id ? setEditorOpen(!editorOpen) : showWorld(id))}
        onAddWorld={() => {
          const { map: next, world: added } = addWorld(map);
          data.setMap(next);
          showWorld(added.id);
          setEditorOpen(true);
        }}
        onReader={(u) => {
          setReader(u);
          storeReaderUnit(u);
        }}
        onTimeline={() => {
          setTimelineOn(!timelineOn);
          setStep(-1);
        }}
        onFit={() => (real ? realMap.current?.fit(pinPoints, REAL_MAP_PADDING) : setManual(null))}
        photoSize={map.photoSize}
        onPhotoSize={(size) => {
          const { photoSize: _old, ...rest } = map;
          data.setMap(size === "large" ? { ...rest, photoSize: "large" } : rest);
        }}
        hasJourneys={data.journeys.length > 0}
        tensionOn={tensionOn}
        onTension={() => {
          storeTension(!tensionOn);
          setTensionOn(!tensionOn);
        }}
        cardsOn={cardsOn}
        onCards={() => setCardsOn(!cardsOn)}
      />
      <div className={`qm-locmap-body${world.kind === "space" ? " is-space" : ""}`} ref={areaRef}>
        {cardsOn ? (
          <MapCards
            map={map}
            shownId={world.id}
            locations={data.locations}
            photos={data.photos}
            scenes={data.scenes}
            onSelect={(name) => {
              setCardsOn(false);
              select(name);
            }}
          />
        ) : real ? (
          <RealMap
            map={map}
            world={world}
            names={inWorld}
            photos={data.photos}
            scenes={data.scenes}
            selected={selected}
            reader={reader}
            marker={marker}
            services={services}
            opacityOf={opacityOf}
            dropping={dropping}
            onSelect={select}
            onDropped={(name, at) => {
              setDropping(null);
              data.setMap(pins.withPin(map, name, { lat: at.lat, lng: at.lng, address: null }));
            }}
            onContext={(at, pt) => setRealMenu({ x: pt.x, y: pt.y, at })}
            onLook={(look) => data.setMap(withLook(map, world.id, look))}
            onController={(c) => (realMap.current = c)}
            focus={focusPin}
            onZoom={setRealZoom}
            journeys={suggestions.map((s) => ({ key: pairOf(s.a, s.b), a: s.a, b: s.b }))}
            onJourney={setChosenJourney}
            width={width}
            height={height}
            {...featureProps}
            routeKm={(r) => routeLengthKm(map, r)}
          />
        ) : (
          <DrawnMap
            width={width}
            height={height}
            transform={view}
            {...featureProps}
            routeKm={(r) => routeLengthKm(map, r.route)}
            routes={scene.routes}
            markers={markers}
            pictures={drawnPictures}
            journeys={suggestions.map((s) => ({ key: pairOf(s.a, s.b), a: s.a, b: s.b }))}
            stubs={stubs}
            colourOf={colourOf}
            onContext={setMenuAt}
            onRouteClick={Editor ? (routeId, share) => setEditing({ kind: "route", routeId, share, featureId: null }) : undefined}
            onStub={(key) => {
              const st = stubs.find((x) => x.key === key);
              if (!st) return;
              showWorld(st.world);
              setSelected(st.place);
              setSide("place");
            }}
            marker={marker}
            selected={selected}
            onSelect={select}
            onPlace={(name, at, t) => {
              data.setMap(placeAt(map, name, world.id, at));
              freeze(t);
            }}
            onView={freeze}
            onJourney={setChosenJourney}
          />
        )}
        <aside className="qm-locmap-side" aria-label="Locations">
          {editorOpen ? (
            <WorldEditor
              map={map}
              world={world}
              onChange={data.setMap}
              onKindChanged={() => {
                setDropping(null);
                setSelected(null);
                setManual(null);
              }}
              onRemoved={() => showWorld(worldsOf(map).find((w) => w.id !== world.id)!.id)}
              onDone={() => setEditorOpen(false)}
            />
          ) : (
            panel
          )}
        </aside>
        {bandOn ? (
          <div className="qm-locmap-band">
            <Band
              board={context.board}
              step={step}
              onStep={setStep}
              who={selected ? [selected] : NO_NAMES}
              colourOf={() => BAND_AMBER}
              ends={BAND_ENDS}
            />
          </div>
        ) : timelineOn && !cardsOn ? (
          <StepBar steps={steps} step={step} onStep={setStep} />
        ) : null}
        {notice && !real && <div className="qm-locmap-notice is-drawn">{notice}</div>}
        {featureCard}
        {Editor && editing && editorFor(editing)}
        {menuAt && (
          <MapContextMenu
            x={menuAt.x}
            y={menuAt.y}
            worldName={world.name}
            refusal={(n) =>
              locationNameTaken(n, "", data.locations, null, map) !== null ? `There is already a location called ${n}.` : null
            }
            onClose={() => setMenuAt(null)}
            onCreate={(name) => {
              data.addLocation(name);
              data.setMap(placeAt(map, name, world.id, toWorld(menuAt, view)));
              freeze(view);
              setMenuAt(null);
              setSelected(name);
              setSide("place");
            }}
          />
        )}
        {realMenu && real && (
          <RealContextMenu
            x={realMenu.x}
            y={realMenu.y}
            at={realMenu.at}
            services={services}
            unpinned={pins.unpinned}
            refusal={(n) =>
              locationNameTaken(n, "", data.locations, null, map) !== null ? `There is already a location called ${n}.` : null
            }
            onClose={() => setRealMenu(null)}
            onCreate={(name, pin) => {
              data.addLocation(name);
              data.setMap(pins.withPin(placeInWorld(map, name, world.id), name, pin));
              setRealMenu(null);
              setSelected(name);
              setSide("place");
            }}
            onPinHere={(name, pin) => {
              data.setMap(pins.withPin(map, name, pin));
              setRealMenu(null);
            }}
          />
        )}
        {chosen && <div className="qm-locmap-chosen">{cardFor(chosen)}</div>}
        {bar && !cardsOn && !real && (
          <div className="qm-locmap-scale" aria-label="Scale">
            <span style={{ width: bar.px }} />
            {bar.value} {bar.value === 1 && unitWord.endsWith("s") ? unitWord.slice(0, -1) : unitWord}
          </div>
        )}
        {spaceLy !== null && (
          <div
            className="qm-locmap-alien"
            title={`Measured in ${unitWord}: routes are flown by craft, with the time at home and the time aboard.`}
          >
            <svg viewBox="0 0 24 24" width="26" height="26" aria-hidden="true">
              <ellipse cx="12" cy="13" rx="7" ry="8" />
              <ellipse cx="9" cy="12" rx="2" ry="3" className="qm-locmap-eye" />
              <ellipse cx="15" cy="12" rx="2" ry="3" className="qm-locmap-eye" />
              <path d="M8 4l2 3M16 4l-2 3" />
            </svg>
          </div>
        )}
        {real && !cardsOn && realZoom !== null && realMap.current && (
          <ZoomControl
            percent={realZoomPercent(realZoom, realMap.current.fitZoom(pinPoints, REAL_MAP_PADDING))}
            onFit={() => realMap.current?.fit(pinPoints, REAL_MAP_PADDING)}
            onSize={(size) => {
              const c = realMap.current;
              if (c) c.zoomTo(zoomForSize(c.fitZoom(pinPoints, REAL_MAP_PADDING), size));
            }}
          />
        )}
        {world.kind !== "real" && !cardsOn && (
          <ZoomControl
            percent={zoomPercent(view, fitted)}
            onFit={() => setManual(null)}
            onSize={(size) => {
              const next = viewAtSize(view, fitted, size, width, height - BAR_HEIGHT);
              if (next) freeze(next);
              else setManual(null);
            }}
          />
        )}
        {world.kind !== "real" && !cardsOn && (
          <div className="qm-locmap-compass" title="North is up. Drag a location to put it north, south, east or west.">
            N
          </div>
        )}
      </div>
    </div>
  );
}
