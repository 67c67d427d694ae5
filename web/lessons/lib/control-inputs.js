// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's inputs, each bound to one control of its row: the template
// lays them out, and this gives them their range, step, default and
// choices from the row when the view is wired, sets the view's state from
// them and shows the state in them. Which input a control gets follows from
// the element the template has for it:
//   a range input            a number or whole number (min, max, step)
//   a number field in .spin   a whole number (the window's SpinEdit)
//   a checkbox                a switch
//   a select                  a choice (one option each) or a whole number
//   any other element         a choice as radios, a set as checkboxes
//                             ({prefix}-{name} each), made inside it
// A control the template has no element for gets one of its own, labelled
// by the row's words, in the view's "more" panel: a new control is its row
// and its texts.
import { fieldOf } from './control-values.js';

// The text of a row's choice, or the view's own words for it.
const choiceText = (painter, words, choice) => words?.[choice.name] ?? painter.names.texts[choice.text]?.pattern ?? choice.name;

// An element whose text is a key of the table of texts, translated now and
// again with the page's language (translateWithin reads data-text).
const textElement = (tag, text, tr) => {
  const element = document.createElement(tag);
  element.dataset.text = text;
  element.textContent = tr(text);
  return element;
};

// A tick box or a radio with its label, as the template's are.
const checkLabel = (id, type, name, text, tr) => {
  const label = document.createElement('label');
  label.className = 'check';
  const input = document.createElement('input');
  Object.assign(input, { id, type, name });
  label.append(input, ' ', textElement('span', text, tr));
  return { label, input };
};

export class ControlInputs {
  // view: the LessonView; specs: field → { element, prefix, words } for
  // each control shown by an input.
  constructor(view, specs) {
    Object.assign(this, { view, specs });
    this.shows = [];
  }

  get tr() { return this.view.page.tr; }

  set(field, value) { this.view.state.set({ [field]: value }); }

  // Wires each control's input; a view then calls show() on every change.
  wire() {
    for (const [field, spec] of Object.entries(this.specs)) {
      const control = this.view.control(field);
      const { element } = spec;
      const kind = element.tagName === 'INPUT' ? element.type : element.tagName.toLowerCase();
      if (kind === 'range') this.range(control, spec);
      else if (kind === 'number') this.spin(control, spec);
      else if (kind === 'checkbox') this.checkbox(control, spec);
      else if (kind === 'select') this.select(control, spec);
      else if (control.kind === 'set') this.boxes(control, spec);
      else this.radios(control, spec);
    }
  }

  show(changed = null) {
    for (const [field, show] of this.shows) if (!changed || changed.includes(field)) show(this.view.values[field]);
  }

  // A value text the view gives (its words for the value), on a slider or
  // a number field.
  said(element, field) {
    const text = this.view.valueText(field);
    if (text) element.setAttribute('aria-valuetext', text);
  }

  range(control, { element }) {
    const { min, max, step } = this.view.state.fields[control.field];
    Object.assign(element, { min: String(min), max: String(max), step: String(step || 'any') });
    element.addEventListener('input', () => this.set(control.field, this.view.fromInput(control.field, Number(element.value))));
    this.shows.push([control.field, (value) => {
      element.value = String(value);
      this.said(element, control.field);
    }]);
  }

  spin(control, { element }) {
    const { min, max, step } = this.view.state.fields[control.field];
    Object.assign(element, { min: String(min), max: String(max), step: String(step), defaultValue: String(control.default) });
    const spin = new this.view.page.SpinEdit(element, { onChange: (value) => this.set(control.field, value) });
    this.shows.push([control.field, (value) => {
      spin.follow(value);
      this.said(element, control.field);
    }]);
  }

  checkbox(control, { element }) {
    element.addEventListener('change', () => this.set(control.field, element.checked));
    this.shows.push([control.field, (value) => { element.checked = value; }]);
  }

  select(control, { element, words }) {
    const { painter } = this.view;
    const whole = control.kind !== 'choice';
    const choices = whole ? Array.from({ length: control.max - control.min + 1 }, (_, i) => String(control.min + i))
      .map((name) => ({ name })) : control.choices;
    // A first option that stands for none (the template's "choose…") stays first.
    element.append(...choices.map((choice) => {
      const option = textElement('option', choiceText(painter, words, choice), this.tr);
      option.value = choice.name;
      return option;
    }));
    element.addEventListener('change', () => this.set(control.field, whole ? Number(element.value) : element.value));
    this.shows.push([control.field, (value) => { element.value = String(value); }]);
  }

  radios(control, { element, prefix, words }) {
    const { painter } = this.view;
    const radios = control.choices.map((choice) => {
      const { label, input } = checkLabel(`${prefix}-${choice.name}`, 'radio', prefix, choiceText(painter, words, choice), this.tr);
      input.addEventListener('change', () => this.set(control.field, choice.name));
      element.append(label);
      return [choice.name, input];
    });
    this.shows.push([control.field, (value) => {
      for (const [name, input] of radios) input.checked = name === value;
    }]);
  }

  // A set's members, one box each; the last one ticked stays ticked.
  boxes(control, { element, prefix, words }) {
    const { painter } = this.view;
    const boxes = control.choices.map((choice) => {
      const { label, input } = checkLabel(`${prefix}-${choice.name}`, 'checkbox', '', choiceText(painter, words, choice), this.tr);
      element.append(label);
      return [choice.name, input];
    });
    const ticked = () => boxes.filter(([, input]) => input.checked).map(([name]) => name);
    for (const [, input] of boxes) {
      input.addEventListener('change', () => {
        if (!ticked().length) {
          input.checked = true;
          this.view.say(this.tr('One of them at least stays shown.'));
          return;
        }
        this.set(control.field, ticked().join(','));
      });
    }
    this.shows.push([control.field, (value) => {
      const members = value.split(',');
      for (const [name, input] of boxes) input.checked = members.includes(name);
    }]);
  }

  // An element of its own for a control the template has none for, in
  // the panel `more`: its row's label, then the input its kind takes.
  static made(view, control, more) {
    const { tr } = view.page;
    const label = view.painter.names.texts[control.label]?.pattern ?? control.field;
    const id = `${view.name}-${control.key}`;
    const panel = document.createElement('div');
    panel.className = 'panel lesson-panel';
    let element;
    if (control.kind === 'switch') {
      const made = checkLabel(id, 'checkbox', '', label, tr);
      panel.append(made.label);
      element = made.input;
    } else {
      const caption = textElement('label', label, tr);
      caption.htmlFor = id;
      if (control.kind === 'choice') element = document.createElement('select');
      else if (control.kind === 'set') element = document.createElement('span');
      else element = Object.assign(document.createElement('input'), { type: 'range' });
      element.id = id;
      if (control.kind === 'set') element.setAttribute('aria-labelledby', `${id}-label`);
      caption.id = `${id}-label`;
      panel.append(caption, element);
    }
    more.append(panel);
    more.hidden = false;
    return { element, prefix: id };
  }

  // The state's field for each control, as the inputs take it.
  static fields(controls, narrowed) {
    return Object.fromEntries(controls.map((control) => [control.field, fieldOf(control, narrowed[control.field])]));
  }
}
