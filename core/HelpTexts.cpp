/*
 * Builds the program's help pages as topics, each a title followed by a list of Italian paragraphs
 * to be shown in order. The certificate paragraphs are written once, in certificateParagraphs(),
 * and used by both general() and certificates(), so an edit there shows up in both pages.
 * general() places those paragraphs between its lesson-booking paragraphs and its closing
 * paragraphs. students() has its own separate text. all() collects the general and student topics.
 * Every call builds new lists from string literals, so there is no shared state and the functions
 * can be called in any order.
 */
#include "core/HelpTexts.h"

using namespace Qt::StringLiterals;

namespace HelpTexts {

namespace {

// Sits in the anonymous namespace, so only this file can call it. Returns a new list of eight
// paragraphs on each call, in the order both topics that use it show them.
QStringList certificateParagraphs()
{
    // Each element is one paragraph. Adjacent u"" literals are joined at compile time, and the _s
    // suffix on the last one turns the joined text into one QString. Source line breaks therefore
    // never reach the text, so each piece must end with its own space or the words on either side
    // run together.
    return {
        u"L'app Stampa Attestati serve a compilare, archiviare e stampare gli attestati e i diplomi "
        u"che la scuola rilascia ai propri iscritti. Gli attestati si stampano su normali fogli A4 con "
        u"qualsiasi stampante, e prima di stamparli se ne può controllare l'aspetto nell'anteprima."_s,

        u"Per creare un attestato si preme Nuovo, si compilano i campi della finestra che si apre, si "
        u"preme Applica e chiudi, si carica il logo della scuola e si preme Salva. La cornice "
        u"decorativa si cambia con il pulsante Bordo, scegliendo fra dieci modelli."_s,

        u"Nell'attestato si indicano il nome e i recapiti dell'ente o della scuola; il titolo "
        u"dell'attestato, per esempio attestato di frequenza, attestato di riconoscimento, diploma di "
        u"specializzazione o attestato di merito; il nome dell'intestatario, seguito da alcuni dati "
        u"che lo identificano, come data e luogo di nascita; le informazioni aggiuntive, come il corso "
        u"frequentato, l'esame superato o le competenze acquisite; la data di conferimento e i nomi "
        u"delle due persone che firmano, di solito l'istruttore del corso e il direttore della scuola."_s,

        u"Il logo si carica con il pulsante Logo oppure con un clic sul logo in cima all'attestato, "
        u"scegliendo un'immagine in formato Jpeg o Bitmap. Si può usare lo stesso logo per tutti gli "
        u"attestati oppure uno diverso per ciascuno; in ogni caso occorre premere Salva per archiviare "
        u"dati e logo."_s,

        u"Per modificare un attestato già archiviato lo si richiama con la ricerca o con le frecce, si "
        u"preme il pulsante Testo e si correggono i dati; anche la cornice e il logo si possono "
        u"cambiare a piacere. Alla fine si preme il pulsante con il dischetto per salvare."_s,

        u"Quando si torna alla schermata degli attestati compaiono i dati dell'ultimo attestato "
        u"archiviato. Per prepararne uno nuovo si preme Nuovo, si inseriscono i dati del nuovo "
        u"intestatario e si preme Salva."_s,

        u"Il pulsante Trova elenca in ordine alfabetico tutti gli intestatari degli attestati "
        u"archiviati; un doppio clic su un nome mostra il relativo attestato."_s,

        u"Il pulsante Stampa stampa l'attestato visualizzato sullo schermo."_s,
    };
}

} // namespace

// Builds the overview page. It covers the student archive, backup and restore, course creation and
// lesson booking, then adds the eight certificate paragraphs, then closes with paragraphs on
// network sharing, running from a USB stick and the access password.
HelpTopic general()
{
    // The certificate paragraphs are also the certificate workspace's own help page.
    QStringList paragraphs{
        u"Lievitora è il software pensato per le scuole di formazione per pizzaioli. Aiuta a gestire "
        u"corsi di qualsiasi livello, a conservare in ordine i dati degli iscritti, a pianificare le "
        u"lezioni e a stampare gli attestati di fine corso. Per ogni corso il programma tiene un "
        u"archivio dedicato, che raccoglie gli argomenti delle lezioni e i nomi degli iscritti che si "
        u"sono prenotati: in base al numero delle prenotazioni si tiene traccia delle lezioni già "
        u"confermate e di quelle ancora da confermare."_s,

        u"L'app Archivio Iscritti conserva per ogni frequentatore una scheda completa: cognome e nome, "
        u"sesso, luogo e data di nascita, cittadinanza, indirizzo di residenza, codice fiscale, stato "
        u"civile, estremi del documento di identità, titolo di studio, lingue conosciute, indirizzo "
        u"e-mail, telefono di casa e cellulare, corso e classe frequentati, date di inizio e di fine "
        u"del corso, assenze, commissione dell'esame finale, data ed esito dell'esame, più uno spazio "
        u"per le note. Alla scheda si può associare la foto dell'iscritto, che viene ridotta per "
        u"entrare nel riquadro di anteprima; l'icona con la lente di ingrandimento la mostra a tutto "
        u"schermo."_s,

        u"Con il passare del tempo l'archivio diventa la memoria storica della scuola, con i dati di "
        u"tutti coloro che ne hanno frequentato i corsi. Dalla scheda si può scrivere un'e-mail "
        u"all'iscritto con un clic sull'icona accanto al suo indirizzo e verificare il codice fiscale "
        u"con il pulsante posto accanto al campo. I dati degli iscritti possono inoltre essere "
        u"importati nelle prenotazioni delle lezioni, senza doverli digitare una seconda volta."_s,

        u"Per inserire una nuova scheda basta premere il pulsante Nuovo, compilare i campi, caricare "
        u"la foto e premere Salva. Sono obbligatori cognome e nome, sesso, corso, classe, data di "
        u"inizio e data di fine del corso: se ne manca uno, il programma lo segnala e porta il cursore "
        u"sul campo da completare. Per modificare una scheda già archiviata la si richiama con le "
        u"frecce di scorrimento o con la ricerca, si correggono i dati e si preme di nuovo Salva."_s,

        u"Quando si devono inserire più schede simili, per esempio iscritti dello stesso corso o della "
        u"stessa classe, il pulsante Duplica fa risparmiare tempo: si richiama una scheda già salvata, "
        u"si preme Duplica, si cambiano soltanto i dati del nuovo iscritto e si preme Salva. La scheda "
        u"di partenza resta com'era e in archivio se ne aggiunge una nuova."_s,

        u"La foto si può scattare anche con una webcam collegata al computer. L'icona della webcam "
        u"apre la finestra di cattura: si preme Accendi webcam per vedere l'immagine dal vivo, si "
        u"inquadra l'iscritto e si preme Cattura foto. Quando lo scatto è riuscito, il pulsante "
        u"Importa foto in scheda spegne la webcam e porta la foto nella scheda; per conservarla basta "
        u"premere Salva."_s,

        u"L'icona con la lente mostra la foto a tutto schermo, nelle sue dimensioni reali. Se la foto "
        u"ha bisogno di un ritocco, per esempio un ritaglio o una correzione della luce, la si può "
        u"salvare su disco, modificare con un qualsiasi programma di grafica e ricaricare nella scheda "
        u"con il pulsante Carica. Sempre con Carica si può inserire direttamente una foto in formato "
        u"Jpeg scattata con una fotocamera digitale."_s,

        u"Il pulsante Slide Show presenta a tutto schermo le foto di tutti gli iscritti in archivio, "
        u"una dopo l'altra, ciascuna per sei secondi; dopo l'ultima la sequenza riparte dalla prima. "
        u"Per interromperla basta un clic in un punto qualsiasi dello schermo."_s,

        u"La ricerca degli iscritti, che si apre con il pulsante Trova, accetta uno o più filtri "
        u"contemporaneamente: si possono elencare, per esempio, gli iscritti di un certo corso, quelli "
        u"di una classe, quelli che hanno sostenuto l'esame in una certa data oppure quelli con un "
        u"determinato titolo di studio. Più filtri si combinano, più l'elenco dei risultati è mirato."_s,

        u"Con Allega file si possono collegare a ogni iscritto fino a tre file di qualsiasi tipo, per "
        u"esempio la scansione di un documento di identità o di un diploma, ciascuno con una breve "
        u"descrizione. Ogni allegato si apre in qualsiasi momento con il pulsante Apri, usando il "
        u"programma che il computer associa a quel tipo di file."_s,

        u"Durante il corso si possono registrare le prove sostenute da ciascun iscritto. Dopo aver "
        u"salvato la scheda, il pulsante Prove sostenute apre una finestra in cui aggiungere una nuova "
        u"prova o modificarne una già registrata, indicando data, tipo di prova, docente, aula ed "
        u"esito. Il pulsante Stampa riepilogo stampa l'elenco completo delle prove dell'iscritto."_s,

        u"La scheda di ogni iscritto si può visualizzare in anteprima sullo schermo oppure stampare su "
        u"carta, con i pulsanti Anteprima e Stampa."_s,

        u"Il pulsante Prenotazione Lezioni della schermata iniziale porta a due ambienti "
        u"complementari: il primo serve a creare un nuovo corso, il secondo ad aprire l'archivio di un "
        u"corso esistente per registrare le prenotazioni degli iscritti alle sue lezioni. Per "
        u"cominciare basta scegliere l'ambiente che interessa."_s,

        u"Tutti i file di archivio si trovano nella cartella in cui è installato il programma. Per "
        u"farne una copia di sicurezza conviene usare il pulsante Backup e ripristino, l'icona accanto "
        u"a quella dei riconoscimenti in basso a sinistra nella schermata iniziale: una copia fatta a "
        u"mano mentre il programma è in uso su un altro computer può contenere schede incomplete, e "
        u"può dimenticare le cartelle nascoste."_s,

        u"Nella finestra Backup e ripristino il pulsante Crea backup salva in un unico file ZIP tutti "
        u"gli archivi: iscritti, foto, prove, allegati, corsi, attestati, loghi e il file della "
        u"password. Il nome proposto contiene la data e l'ora; conviene conservare il file su una "
        u"chiavetta USB o su un disco esterno. Il pulsante Ripristina backup riporta gli archivi allo "
        u"stato di un backup dopo averne controllato l'integrità; prima di sostituire i file salva lo "
        u"stato attuale nella cartella Backup_Automatici, che tiene gli ultimi tre salvataggi. Il "
        u"ripristino non cambia la password attuale e lascia al loro posto i file che il backup non "
        u"contiene, per esempio i corsi creati dopo il backup. Se il programma è aperto su un altro "
        u"computer della rete, il ripristino si ferma senza modificare nulla: basta chiudere l'altra "
        u"copia e riprovare."_s,

        u"Per creare un nuovo corso si preme Crea nuovo corso, si scrive il nome completo del corso "
        u"nel campo di testo della finestra che si apre e si conferma con il pulsante in basso."_s,

        u"Ogni nuovo corso crea nella cartella del programma un file di archivio con estensione GCP, "
        u"che può contenere un numero illimitato di schede, ognuna dedicata a una lezione e ai suoi "
        u"partecipanti. Conviene dare ai corsi nomi completi e descrittivi, con parole chiave come "
        u"«livello base» o «livello avanzato», così da riconoscerli subito nell'elenco."_s,

        u"Dopo aver scritto il nome si conferma con Applica e chiudi e il programma torna alla "
        u"schermata iniziale. Da qui, premendo Prenotazione Lezioni e poi Apri corso esistente, "
        u"compare l'elenco di tutti i corsi creati: basta fare clic sul nome del corso e premere Apri "
        u"archivio."_s,

        u"Nello stesso elenco, l'icona del cestino elimina definitivamente il corso selezionato. Va "
        u"usata con molta attenzione, perché un archivio eliminato non si può più recuperare."_s,

        u"L'app Prenotazione Lezioni è un'agenda che tiene traccia di tutte le lezioni di ogni corso e "
        u"registra le prenotazioni degli iscritti man mano che contattano la scuola per confermare la "
        u"loro partecipazione."_s,

        u"Per aggiungere una lezione si preme Nuovo, si compilano i campi e si preme Salva. Sono "
        u"obbligatori il tipo di lezione, la data e il nome dell'istruttore."_s,

        u"L'elenco dei partecipanti si compila più in fretta importando i nomi dall'Archivio Iscritti: "
        u"un clic sull'icona con la freccia rossa apre la ricerca degli iscritti, e un doppio clic sul "
        u"nome desiderato lo aggiunge ai partecipanti della lezione."_s,

        u"Per ogni lezione si registrano il tipo (per esempio storia e cultura della pizza, scelta "
        u"degli ingredienti di base, tecniche di impasto, stesura e formatura, forno e cottura, norme "
        u"igienico-sanitarie, apertura e gestione di una pizzeria), la data, l'ora di inizio e di fine, "
        u"l'istruttore, i partecipanti, il totale dei presenti, il luogo, come l'aula o il laboratorio "
        u"della scuola, e le eventuali note."_s,

        u"Il pulsante Duplica crea una nuova lezione che riprende gran parte dei dati di una lezione "
        u"già salvata: si richiama la lezione, si preme Duplica, si inserisce la nuova data, si "
        u"modifica quanto serve e si preme Salva."_s,

        u"Il pulsante Trova cerca tra tutte le lezioni del corso, anche con più filtri "
        u"contemporaneamente: si possono trovare, per esempio, le lezioni frequentate da un certo "
        u"iscritto, quelle tenute da un istruttore o quelle con una certa parola nelle note. Un doppio "
        u"clic su una voce dell'elenco richiama la lezione sullo schermo."_s,

        u"Per aggiornare una lezione, per esempio quando un iscritto conferma la propria presenza, la "
        u"si richiama con le frecce di scorrimento o con la ricerca, si modificano i campi e si preme "
        u"Salva."_s,

        u"La casella Confermata indica che una lezione è confermata, per esempio quando si è raggiunto "
        u"il numero minimo di partecipanti. Il pulsante con il segno di spunta elenca tutte le lezioni "
        u"non ancora confermate e ne stampa il riepilogo."_s,

        u"Con i pulsanti Anteprima e Stampa la scheda della lezione visualizzata si controlla sullo "
        u"schermo o si stampa su carta."_s,

        u"Le lezioni di un corso si possono esportare in un foglio di Microsoft Excel, per "
        u"condividerle con chi non usa Lievitora: il file esportato contiene tutti i dati di ogni "
        u"lezione tranne i nomi dei partecipanti."_s,
    };
    // Appended after the lesson paragraphs and before the closing ones. The order of these +=
    // steps is the order the reader sees.
    paragraphs += certificateParagraphs();
    // The closing paragraphs are a second list appended after the certificate block, which keeps
    // the certificate text in the middle of the page rather than at its end.
    paragraphs += QStringList{
        u"Gli archivi possono essere condivisi fra più postazioni di una rete locale, così che la "
        u"segreteria e i docenti consultino e aggiornino gli stessi dati da computer diversi."_s,

        u"Lievitora funziona anche da una chiavetta USB: basta copiare sulla chiavetta l'intera "
        u"cartella del programma e avviarlo da lì, portando con sé programma e archivi. Per le copie di "
        u"sicurezza, invece, è preferibile il pulsante Backup e ripristino."_s,

        u"L'accesso al programma è protetto da una password, che si può cambiare in qualsiasi momento "
        u"con il pulsante Cambia password della finestra di accesso; nella password maiuscole e "
        u"minuscole si equivalgono. Per il primo accesso la parola chiave è pomodorobianco: conviene "
        u"sostituirla subito con una password personale e custodirla con cura."_s,

        u"In sintesi, Lievitora riunisce in un solo programma un'anagrafica completa degli iscritti, "
        u"un'agenda delle lezioni con le relative prenotazioni e uno strumento rapido per stampare gli "
        u"attestati: tutto ciò che serve alla segreteria di una scuola per pizzaioli, con un tempo di "
        u"apprendimento quasi nullo. Buon lavoro!"_s,
    };
    // The braced HelpTopic takes the title first and the paragraph list second, the same order the
    // other two topics use.
    return {u"Uno sguardo a Lievitora"_s, paragraphs};
}

// Builds a topic of its own: eleven paragraphs that restate the student archive part of general()
// more briefly. The two texts are separate literals, so a change to one is not carried over to the
// other.
HelpTopic students()
{
    // The outer braces build the HelpTopic and the inner braces build its paragraph list in place,
    // with the title first.
    return {u"App Archivio Iscritti"_s, {
        u"Ogni scheda dell'archivio contiene cognome e nome, sesso, data e luogo di nascita, "
        u"cittadinanza, indirizzo di residenza con città, CAP e nazione, codice fiscale, stato civile, "
        u"estremi del documento di identità, titolo di studio, lingue conosciute, indirizzo e-mail, "
        u"telefono di casa e cellulare, corso e classe, date di inizio e di fine del corso, assenze, "
        u"commissione dell'esame finale, data ed esito dell'esame, note e fino a tre file allegati con "
        u"la loro descrizione. A ogni scheda si può associare la foto dell'iscritto in formato Jpeg o "
        u"Bitmap, ridotta per entrare nel riquadro di anteprima; l'icona con la lente la mostra a "
        u"tutto schermo, nelle sue dimensioni reali."_s,

        u"L'archivio è lo storico di tutti gli iscritti ai corsi della scuola. Dalla scheda si può "
        u"inviare un'e-mail all'iscritto e controllare il suo codice fiscale; lo scopo principale "
        u"dell'archivio, però, è custodire i dati degli iscritti che l'app Prenotazione Lezioni "
        u"importa negli elenchi dei partecipanti."_s,

        u"Per inserire una scheda si preme Nuovo, si compilano i campi, si carica la foto e si preme "
        u"Salva. Cognome e nome, sesso, corso, classe, data di inizio e data di fine del corso sono "
        u"obbligatori. Per modificare una scheda la si richiama con le frecce o con la ricerca, si "
        u"correggono i dati e si preme Salva."_s,

        u"Duplica aiuta a inserire più schede simili, per esempio iscritti dello stesso corso o della "
        u"stessa classe: si visualizza una scheda già archiviata, si preme Duplica, si inseriscono i "
        u"dati del nuovo iscritto e si preme Salva."_s,

        u"Per scattare la foto con una webcam si apre la finestra di cattura con l'icona della webcam, "
        u"si preme Accendi webcam, si scatta con Cattura foto e si porta l'immagine nella scheda con "
        u"Importa foto in scheda; infine si preme Salva."_s,

        u"L'icona con la lente mostra la foto a tutto schermo. Una foto si può salvare su disco, "
        u"ritoccare con un programma di grafica e ricaricare con Carica; allo stesso modo, con Carica "
        u"si inserisce una foto Jpeg scattata con una fotocamera digitale."_s,

        u"Slide Show mostra a tutto schermo le foto di tutti gli iscritti, una ogni sei secondi, e "
        u"dopo l'ultima ricomincia dalla prima; per terminare basta un clic in un punto qualsiasi "
        u"dello schermo."_s,

        u"La ricerca accetta uno o più filtri contemporaneamente, per esempio il corso, la classe, la "
        u"data dell'esame o il titolo di studio."_s,

        u"Allega file collega a un iscritto fino a tre file di qualsiasi tipo, per esempio la "
        u"scansione del documento di identità o del diploma, ciascuno con una descrizione; ogni file "
        u"si apre con il pulsante Apri."_s,

        u"Dopo aver salvato la scheda, con Prove sostenute si registrano le prove pratiche o teoriche "
        u"affrontate durante il corso: data, tipo di prova, docente, aula ed esito. Stampa riepilogo "
        u"stampa l'elenco delle prove dell'iscritto."_s,

        u"La scheda di ogni iscritto si può visualizzare in anteprima o stampare."_s,
    }};
}

// Builds the certificate workspace's own page. Its paragraphs match the certificate block in
// general(), under its own title.
HelpTopic certificates()
{
    // Calls the same helper as general(), so this page cannot drift from the certificate block in
    // the overview.
    return {u"App Stampa Attestati"_s, certificateParagraphs()};
}

// Returns two topics, with the general page first and the student page second.
QList<HelpTopic> all()
{
    // certificates() is not in this list, so the certificate text reaches it only through the
    // middle of general().
    return {general(), students()};
}

} // namespace HelpTexts
