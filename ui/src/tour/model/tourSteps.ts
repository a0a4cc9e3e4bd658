// The guided tour's stops, in six parts. Each lights the element marked with
// its `data-tour` target, places its card on the given side, and may name a
// planner action that puts the thing it talks about on screen first. A stop
// whose control is not in this build is not listed, so the count is true.

import type { TourAction } from "./tourActions";
import type { TourPlacement } from "./cardPlacement";

export interface TourStep {
  id: string;
  /** The `data-tour` value of the element to light; none for a centred step. */
  target?: string;
  placement?: TourPlacement;
  /** Margin around the target in px; 10 when not given. */
  pad?: number;
  title: string;
  body: string;
  /** The step opens a part. */
  divider?: boolean;
  action?: TourAction;
  icon?: string;
  scrollToTop?: boolean;
}

export const DEFAULT_PAD = 10;

function part(n: number, name: string, body: string): TourStep {
  return { id: `part-${n}`, placement: "center", divider: true, title: `Part ${n} · ${name}`, body };
}

export const TOUR_STEPS: readonly TourStep[] = [
  {
    id: "welcome",
    placement: "center",
    icon: "✦",
    title: "Welcome to Quillmere",
    body: "This tour walks through the planner on The Glass Key, a short mystery that ships with the application. Each stop lights one control and opens what it talks about. Use the arrow keys or Next to move on, and Escape to leave at any time; nothing you see here is saved.",
  },
  part(
    1,
    "Building the Arc",
    "A story starts as a row of cards. This part shows where cards come from, how a board holds them and how a card keeps its prose and its state.",
  ),
  {
    id: "starter-beats-bar",
    target: "starter-beats-bar",
    pad: 8,
    title: "Starter Beat Cards",
    body: "The starter bar holds the plain cards every story needs. Click one to add it after the selected card, or drag it to the exact place on a track.",
  },
  {
    id: "starter-blank",
    target: "starter-beat-0",
    pad: 6,
    title: "The Blank Scene Card",
    body: "The card you will use most: a scene with a title, a synopsis and room for its prose. Start here when you know what happens but not yet how.",
  },
  {
    id: "starter-marker",
    target: "starter-marker",
    pad: 6,
    title: "Story Markers",
    body: "Markers stand between cards and name a moment of the story, such as a turn, a midpoint or a reveal, so the shape stays visible as cards move.",
  },
  {
    id: "scene-cards",
    target: "in-track-grid",
    placement: "top",
    action: "card-dock",
    title: "Cards to Park",
    body: "Cards you are not ready to place wait here. Drag one back onto a track when you know where it goes.",
  },
  {
    id: "card-dock",
    target: "in-track-grid",
    placement: "top",
    action: "card-dock",
    title: "The Card Dock",
    body: "The Card Dock keeps parked cards, favourites and whole packs of beats at the foot of the window. Pin it open while you rearrange, or let it slide away when you write.",
  },
  {
    id: "scene-notes",
    target: "scene-note",
    placement: "right",
    scrollToTop: true,
    title: "A Card's Prose",
    body: "Every card holds its own prose. The first lines show on the card, and the whole text opens in the Beat Writer when you double-click it. In The Glass Key each chapter's opening beat stands here and its later beats are stacked below it.",
  },
  {
    id: "beat-writer",
    target: "beat-writer-modal",
    pad: 0,
    action: "beat-writer",
    title: "The Beat Writer",
    body: "The Beat Writer is where the prose is written, one card at a time, with the card's characters, place and purpose beside the page. Close it and the text is already on its card.",
  },
  {
    id: "scene-status",
    target: "scene-status",
    placement: "right",
    pad: 8,
    title: "Draft Status",
    body: "Mark where each card stands, from outline to a finished draft. The colours let you see at a glance which parts of the book still need work.",
  },
  part(
    2,
    "Reading the Story",
    "With cards on the board, the planner can show the story's shape: its rise and fall, its {groups} and its pages at a glance.",
  ),
  {
    id: "waveform",
    target: "waveform-chart",
    pad: 6,
    title: "The Story Waveform",
    body: "The waveform draws the tension of every scene as one line across the story, above the cards it belongs to. A flat stretch is easy to spot before a reader feels it.",
  },
  {
    id: "waveform-toggle",
    target: "waveform-toggle",
    pad: 8,
    title: "Showing the Waveform",
    body: "This button shows or hides the waveform strip, when you want the whole window for cards.",
  },
  {
    id: "view-controls",
    target: "view-controls",
    title: "The Views",
    body: "Develop shows the board as tracks of cards. The other views read the same cards another way; switching never changes the story.",
  },
  {
    id: "chapter-mode",
    target: "view-controls",
    action: "view-chapters",
    title: "{Groups}",
    body: "The {Groups} view gathers cards under the {group} they belong to, so you can order {groups}, colour them and see how long each one runs.",
  },
  {
    id: "document-mode",
    target: "manuscript-toolbar",
    pad: 4,
    action: "view-manuscript",
    title: "The Manuscript",
    body: "The Manuscript sets every card's prose down in order as one long document, {group} by {group}, for reading straight through and editing in place.",
  },
  {
    id: "glance",
    target: "btn-glance",
    action: "view-glance",
    title: "Glance",
    body: "Glance lays every card out as a small tile, the whole story on one page, for the moments you need to see all of it at once.",
  },
  {
    id: "compact-view",
    target: "btn-compact",
    title: "Card Size",
    body: "Choose how much each card shows: the full card, a smaller one, or a compact strip that fits a long book on one screen.",
  },
  part(
    3,
    "Analysis Panels",
    "The panels look at the story from the side: who is in it, where it happens, and which threads it raises and ties.",
  ),
  {
    id: "panel-icons",
    target: "panel-icons",
    pad: 12,
    title: "The Panels",
    body: "Each button opens a panel beside the board. They all read the same cards, so a change made in one shows in the others at once.",
  },
  {
    id: "char-engine",
    target: "btn-char-engine",
    action: "panel-char",
    title: "The Character Engine",
    body: "Every character keeps what they want, need and fear, their facts and their past, and the scenes they appear in. Mira Kessler's entries are filled in here.",
  },
  {
    id: "loc-engine",
    target: "le-panel",
    placement: "right",
    pad: 0,
    action: "panel-location",
    title: "The Location Engine",
    body: "Places keep their own notes and the list of scenes set in them, so you know where the story has already been.",
  },
  {
    id: "location-map",
    target: "location-map",
    pad: 0,
    action: "location-map",
    title: "The Location Map",
    body: "The map lays the places out as a world you can draw and arrange, and follows the story from one place to the next.",
  },
  {
    id: "cmm",
    target: "cmm-panel",
    pad: 0,
    action: "panel-cmm",
    title: "The Character Motivation Matrix",
    body: "The matrix sets characters against each other: who wants something from whom, and where two wants collide.",
  },
  {
    id: "character-map",
    target: "cmm-panel",
    pad: 0,
    action: "character-map",
    title: "The Character Map",
    body: "The same relationships drawn as a map of people and the lines between them.",
  },
  {
    id: "plants",
    target: "pp-panel",
    placement: "right",
    pad: 0,
    action: "panel-pp",
    title: "Plants & Payoffs",
    body: "A plant is a detail the reader should remember; its payoff is where it matters. The panel lists each with the cards where it is planted, seen again and paid off, such as the widow's gloves in The Glass Key.",
  },
  {
    id: "story-questions",
    target: "sq-panel",
    placement: "right",
    pad: 0,
    action: "panel-sq",
    title: "Story Questions",
    body: "The questions a reader carries through the book, from the card that raises each to the card that answers it. A question left open is easy to find here.",
  },
  {
    id: "knowledge",
    target: "kn-panel",
    placement: "right",
    pad: 0,
    action: "panel-kn",
    title: "Story Knowledge",
    body: "What the reader knows and when: reveals, secrets and second readings, each tied to the cards where it is hidden and where it comes out.",
  },
  {
    id: "arcs",
    target: "arc-matrix-panel",
    pad: 0,
    action: "panel-arcs",
    title: "The Arc Matrix",
    body: "Questions the story raises, clues it plants and what the reader comes to know, each drawn from the card where it starts to the card where it ends. In The Glass Key, who killed the glassmaker is raised in the first chapter and answered in the fifth.",
  },
  {
    id: "timeline",
    target: "timeline-panel",
    placement: "right",
    pad: 0,
    action: "panel-timeline",
    title: "The Story Timeline",
    body: "The timeline puts the scenes in the order they happen in the story's own days, which is not always the order they are told. Felix's thread starts two weeks before Mira's case.",
  },
  {
    id: "continuity",
    target: "continuity-panel",
    placement: "right",
    pad: 0,
    action: "panel-continuity",
    title: "Continuity",
    body: "Continuity checks the story against itself and lists what does not add up, with a link to each card involved.",
  },
  {
    id: "filter-matrix",
    target: "filter-matrix-panel",
    pad: 0,
    action: "panel-filter",
    title: "The Filter Matrix",
    body: "Filters narrow the board to the cards that matter now: one character's scenes, one place, one draft stage. The others step back until the filter is cleared.",
  },
  part(
    4,
    "Structure and Tracks",
    "A board can hold more than one line of story. This part shows tracks, and boards that sit beside the book.",
  ),
  {
    id: "active-track",
    target: "track-lane-title",
    placement: "top",
    title: "Tracks",
    body: "Each track is one line of the story. The Glass Key runs two: Mira's Case, and Felix's Thread, which the last chapters bring home. Rename a track by its title.",
  },
  {
    id: "add-track",
    target: "btn-add-track",
    pad: 8,
    title: "Adding a Track",
    body: "Add a track for a subplot, a second point of view or a timeline of its own, and move cards between tracks as the story settles.",
  },
  {
    id: "multiple-threads",
    target: "board-btn",
    title: "Boards",
    body: "A project can keep several boards: the book itself, and boards used as notebooks for research or a villain's plan. This button switches between them.",
  },
  part(5, "Writing Tools", "Tools for the days you write: finding things, counting words and keeping notes."),
  {
    id: "probe-search",
    target: "btn-probe",
    title: "Probe",
    body: "Probe finds anything in the project by a word: a card, a line of prose, a character or a place.",
  },
  {
    id: "sprint-timer",
    target: "sprint-bar",
    pad: 6,
    action: "panel-sprint",
    title: "The Sprint Timer",
    body: "A sprint is a short stretch of writing against the clock. Choose a length, write, and the timer counts the words the sprint added when it ends.",
  },
  {
    id: "word-count",
    target: "btn-wordcount",
    action: "panel-wc",
    title: "Word Count",
    body: "The word count follows the book as you write, by {group} and by day.",
  },
  {
    id: "writing-goals",
    target: "btn-wordcount",
    action: "panel-wc",
    title: "Writing Goals",
    body: "Set a target for the book and a date, and the panel tells you what each day needs to get there.",
  },
  {
    id: "story-notes",
    target: "btn-notes",
    action: "panel-notes",
    title: "Story Notes",
    body: "Notes that belong to the project rather than a card: ideas, research and things to fix, each of which can point at the cards it concerns.",
  },
  {
    id: "stem-studio",
    target: "stem-studio",
    pad: 0,
    action: "stem-studio",
    title: "The Stem Studio",
    body: "Stems are the short prompts that start a scene's thinking. The studio lets you write and arrange your own.",
  },
  {
    id: "templates",
    target: "templates-panel",
    pad: 0,
    action: "templates-structure",
    title: "Structure Templates",
    body: "Templates lay a known shape over a board: three acts, a hero's journey, a mystery's clues and reveals. Choose one and its beats arrive as cards to fill.",
  },
  {
    id: "templates-stacks",
    target: "templates-panel",
    pad: 0,
    action: "templates-scene",
    title: "Scene Templates",
    body: "A scene template is a stack of beats for one scene, such as an interrogation or a reunion, to drop under a card and write through.",
  },
  {
    id: "templates-tropes",
    target: "templates-panel",
    pad: 0,
    action: "templates-trope",
    title: "Trope Templates",
    body: "Tropes are the familiar patterns readers know, gathered with the beats that make them work, so you can use one on purpose or turn it on its head.",
  },
  {
    id: "story-examples",
    placement: "center",
    title: "Story Examples",
    body: "The Glass Key is one of the Story Examples. Open one from File ▸ Story Examples or the Welcome screen whenever you want to see a tool in use; Save asks for a new file, so an example is never changed.",
  },
  part(
    6,
    "Export and Reports",
    "When the plan becomes a book, the project leaves the planner as a manuscript or a file for another program.",
  ),
  {
    id: "file-export",
    placement: "center",
    title: "Exporting",
    body: "File ▸ Export writes the board, the manuscript or a story bible to the formats editors and other programs read.",
  },
  {
    id: "export-overview",
    target: "export-dialog",
    placement: "left",
    pad: 8,
    action: "export-modal",
    title: "The Export Dialog",
    body: "Each format here writes the board for a different reader: a plain outline, a spreadsheet of cards, or a file another writing program opens.",
  },
  {
    id: "export-compile",
    target: "export-compile",
    placement: "left",
    pad: 6,
    action: "export-modal",
    title: "Compile Manuscript",
    body: "Compile turns the cards' prose into a manuscript for an agent or a printer, in {groups}, with front and back matter and the research beats left out.",
  },
  {
    id: "export-bible",
    target: "export-bible",
    placement: "left",
    pad: 6,
    action: "export-modal",
    title: "The Story Bible",
    body: "The Story Bible gathers characters, places, threads and {groups} into one document to keep beside the draft or hand to a collaborator.",
  },
  {
    id: "report-hub",
    target: "report-hub-panel",
    pad: 0,
    action: "report-hub",
    title: "The Report Hub",
    body: "Reports read the whole project and say what they find: the story's health, its pacing, who is on stage and where the threads hang loose.",
  },
  {
    id: "writing-record",
    target: "report-hub-panel",
    pad: 0,
    action: "writing-record",
    title: "The Writing Record",
    body: "The Writing Record keeps how you write: when, for how long and how much. Here it shows a sample, since an example has no history of its own.",
  },
  {
    id: "scriv-import",
    placement: "center",
    title: "Importing",
    body: "File ▸ Import brings an outline, a script or a project from another writing program in as boards you can plan on.",
  },
  {
    id: "dashboard",
    target: "btn-dash",
    title: "The Global Dashboard",
    body: "The dashboard gathers every project you keep, with their words and deadlines, in one place.",
  },
  {
    id: "done",
    placement: "center",
    icon: "✦",
    title: "That's the tour",
    body: "You have seen the planner from the first card to the finished file. Start a project of your own from File ▸ New Project, or take the tour again from the Help menu whenever you like.",
  },
];
