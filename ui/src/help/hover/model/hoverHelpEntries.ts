// What the planner's controls say about themselves when the pointer rests on
// them: one entry per control, with the guide step that teaches it and the
// shortcut action that runs it.

/** One control's hover help. */
export interface HoverHelpEntry {
  readonly title: string;
  /** One to three sentences. */
  readonly body: string;
  /** The guide step that teaches the control: "<guide id>/<step id>". */
  readonly learnMore?: string;
  /** The shortcuts record's field of the control's action. */
  readonly shortcut?: string;
}

export const HOVER_HELP = {
  develop: {
    title: "Develop",
    body: "Lay the story out on tracks of cards, one lane per storyline. Drag cards to reorder scenes and stack them to keep beats together.",
    learnMore: "non-linear/s01",
  },
  chapters: {
    title: "Chapters",
    body: "See the board grouped into chapters in reading order. File cards into chapters and check how each one reads from start to end.",
    learnMore: "non-linear/s16",
  },
  scenes: {
    title: "Scenes",
    body: "See the script grouped into its scenes in the order they play. Each group gathers the cards that make up one scene.",
    learnMore: "non-linear/s16",
  },
  manuscript: {
    title: "Manuscript",
    body: "Read and edit the whole book as one continuous text, beat after beat. Export and compile from here when a draft is ready.",
    learnMore: "export/s01",
  },
  backstage: {
    title: "Backstage board",
    body: "A board for material that is not part of the book: research, cut scenes, ideas waiting for a place. Its cards never count towards the manuscript.",
    learnMore: "tracks-boards/s09",
  },
  board: {
    title: "Boards",
    body: "Switch between the boards of this project, or add, rename and reorder them. Each board is a book or a backstage space of its own.",
    learnMore: "tracks-boards/s02",
  },
  track: {
    title: "Add a track",
    body: "Add a lane for another storyline, point of view or timeline. Cards on different tracks run side by side.",
    learnMore: "tracks-boards/s06",
    shortcut: "add_track",
  },
  tracks: {
    title: "Tracks",
    body: "Select, rename, reorder or remove this board's tracks. Dragging a track moves every card on it.",
    learnMore: "tracks-boards/s06",
  },
  starter: {
    title: "Starter Beat Cards",
    body: "Show the bar of cards to start from: a blank scene, a story marker and the craft card libraries. Click a card to add it or drag it onto the board.",
    learnMore: "outline/s08",
    shortcut: "view_starter",
  },
  view: {
    title: "View",
    body: "Choose how tall the cards are and whether stacks fan out. Hide or solo tracks and keep the layouts you like as saved views.",
    learnMore: "tv-season/s03",
  },
  glance: {
    title: "Glance",
    body: "See the board as an index of small tiles, grouped by track or by chapter, so the whole story fits on one screen. Turn it off to go back to the lanes.",
    learnMore: "tour/s17",
  },
  waveform: {
    title: "Waveform",
    body: "Show the story's Speed, Demand and Tension as curves under the toolbar. Flat stretches and sudden jumps stand out at once.",
    learnMore: "reading-waveform/s01",
    shortcut: "view_waveform",
  },
  char: {
    title: "Character Engine",
    body: "Keep every character's profile, wants, fears and photos in one place. Characters tagged on cards show up here with their scenes.",
    learnMore: "character-profile/s01",
    shortcut: "char_profiles",
  },
  cmm: {
    title: "Character Motivation Matrix",
    body: "Set what each character wants from every other and how they see each other. Opposed wants between two people are where scenes of conflict come from.",
    learnMore: "tour/s11",
    shortcut: "char_cmm_matrix",
  },
  arc: {
    title: "Arc Matrix",
    body: "Every story question, plant and piece of knowledge as a row across the board's scenes. See where each thread starts, moves and ends.",
    learnMore: "arc-matrix/s01",
  },
  charMap: {
    title: "Character Map",
    body: "Draw the cast as a map of relationships. Follow how the ties between characters change through the story.",
    learnMore: "character-map/s01",
    shortcut: "char_cmm_tree",
  },
  locMap: {
    title: "Location Map",
    body: "Place the story's locations on a map of its world. Routes and distances tell you how long each journey takes.",
    learnMore: "location-map/s09",
  },
  location: {
    title: "Location Engine",
    body: "Keep each place's description, purpose, research and pictures. Cards set in a place list here as its scenes.",
    learnMore: "places-research/s01",
    shortcut: "view_locations",
  },
  objects: {
    title: "Object Engine",
    body: "Track the things your story turns on: who holds each one, where it is and which scenes it appears in.",
  },
  sq: {
    title: "Story Questions",
    body: "List the questions the reader is waiting to have answered. Mark the scene that raises each one and the scene that answers it.",
    learnMore: "mystery/s08",
    shortcut: "view_sq",
  },
  pp: {
    title: "Plants & Payoffs",
    body: "Note each detail you plant and the scene where it pays off. Anything planted and never paid shows as left hanging.",
    learnMore: "tour/s12",
    shortcut: "view_pp",
  },
  kn: {
    title: "Story Knowledge",
    body: "Follow who knows what, and when: secrets, clues and revelations. See where the reader learns something before a character does.",
    learnMore: "mystery/s04",
    shortcut: "view_kn",
  },
  timeline: {
    title: "Story Timeline",
    body: "Put the scenes in story time, day by day, whatever order the book tells them in. Flashbacks and gaps become easy to see.",
    learnMore: "story-time/s05",
    shortcut: "view_timeline",
  },
  continuity: {
    title: "Continuity",
    body: "Warnings where dates, ages or story days disagree between scenes. Click a warning to go to the card it concerns.",
  },
  wc: {
    title: "Word Count",
    body: "The board's words against your target, deadline and scene targets, with what you wrote today.",
    learnMore: "deadline/s01",
    shortcut: "view_wc",
  },
  today: {
    title: "Today",
    body: "What the schedule suggests for today's writing, and how far you have come.",
  },
  schedule: {
    title: "Schedule",
    body: "Plan your writing time across projects and deadlines. The schedule spreads the words still to write over the days you have.",
  },
  sprint: {
    title: "Sprint Timer",
    body: "Write against the clock in focused sprints with breaks between. The words written during each sprint are counted for you.",
    learnMore: "deadline/s04",
    shortcut: "view_pomodoro",
  },
  filter: {
    title: "Filter Matrix",
    body: "Show only the cards with chosen characters, locations, arcs or story days. The rest of the board dims or hides.",
    learnMore: "tour/s13",
  },
  notes: {
    title: "Notes, Tasks and Stems",
    body: "Quick notes, to-dos and short lines kept beside the board. Pin one to a card or leave it loose until it finds a place.",
    learnMore: "capture-ideas/s01",
    shortcut: "view_notes",
  },
  probe: {
    title: "Probe",
    body: "Search every board at once for a word, a name or a place. Pick a result to go straight to its card.",
    learnMore: "tour/s19",
    shortcut: "help_probe",
  },
  templates: {
    title: "Story Templates",
    body: "Lay a story structure, a scene pattern or a trope onto the board as cards. Save your own boards as templates too.",
    learnMore: "outline/s04",
  },
  stemStudio: {
    title: "Stem Studio",
    body: "Turn short lines from your notes into cards to share, with your choice of look and type.",
  },
  dashboard: {
    title: "Dashboard",
    body: "The whole project in a window of its own: progress, arcs, characters and the schedule side by side.",
    learnMore: "tour/s20",
    shortcut: "view_dashboard",
  },
  dazedLand: {
    title: "Writing Techniques",
    body: "Browse the library of writing techniques for one to try on the scene you are planning.",
    learnMore: "craft-cards/s06",
  },
  dazedSea: {
    title: "Psychology & Emotion",
    body: "Browse the cards on emotion and motive that give a scene its inner life.",
    learnMore: "craft-cards/s06",
  },
  barTechniques: {
    title: "Techniques",
    body: "Open the writing techniques library to find a craft card for the scene you are planning.",
    learnMore: "craft-cards/s06",
  },
  barPsychology: {
    title: "Psychology",
    body: "Open the psychology and emotion cards to find what drives a character in a scene.",
    learnMore: "craft-cards/s06",
  },
  blankCard: {
    title: "Blank Scene Card",
    body: "An empty scene to fill in: title, synopsis, characters and prose. Click to add it at the end or drag it where it belongs.",
    learnMore: "outline/s09",
  },
  timeCraft: {
    title: "Time Craft",
    body: "Mark a flashback, a flash forward or a jump in time, so the board shows where the telling leaves story order.",
    learnMore: "story-time/s09",
  },
  photoCard: {
    title: "Photo Card",
    body: "A card that holds a picture: a face, a place or a mood to write towards.",
    learnMore: "outline/s08",
  },
  noteList: {
    title: "Note/List",
    body: "A card for a note or a checklist that sits on the board without counting as a scene.",
    learnMore: "outline/s08",
  },
  marker: {
    title: "Marker",
    body: "A thin marker between cards for an act break, a turning point or a story day. Drag it between two cards to place it.",
    learnMore: "story-time/s02",
  },
  favourites: {
    title: "Favourites",
    body: "The craft cards you have given a heart, ready to drop onto a scene.",
    learnMore: "craft-cards/s07",
  },
  more: {
    title: "More",
    body: "Every tool that did not fit on the toolbar, in one drawer.",
  },
} as const satisfies Record<string, HoverHelpEntry>;

/** A key of the hover-help dictionary. */
export type HoverHelpKey = keyof typeof HOVER_HELP;

/** Whether `key` names an entry of the dictionary. */
export function isHoverHelpKey(key: string): key is HoverHelpKey {
  return Object.prototype.hasOwnProperty.call(HOVER_HELP, key);
}
